/*
 * Fills the shop with a cell for each skin and passes every tap on to all cells, so that only one
 * stays highlighted. The scroll position is saved when an owned skin is tapped and restored the
 * next time the list is built. While the shop is open, the preview platform stands in for the
 * follow camera, and going back runs the caller's callback before the camera returns.
 */
#include "ui/menus/shop/menu_shop.h"

#include "economy/shop/shop_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/skins/ball_preview.h"
#include "ui/menus/shop/ui_shop_ball.h"

namespace ui {
namespace {

constexpr std::string_view kAnchorKey = "shop_ball_anchor";
// A list that has sprung back rests a hair's breadth from its end.
constexpr float kScrollTolerance = 1;

// Reads what OnPreSelectShopItem writes: "0|250.5" gives (0, 250.5). A missing or extra part, or
// one that isn't a number, gives nullopt.
std::optional<Vec2> ParseAnchor(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "|");
    if (parts.size() != 2) return std::nullopt;
    const std::optional<float> x = ParseNumber<float>(parts[0]);
    const std::optional<float> y = ParseNumber<float>(parts[1]);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

void SetActiveFollowCamera(bool enable) {
    if (const auto camera = gameplay::OrbitCamera::GetInstance()) camera->object.SetActive(enable);
}

}  // namespace

void MenuShop::Describe(Fields<MenuShop>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("scrollRect", &MenuShop::scrollRect);
    fields.Add("ballListView", &MenuShop::ballListView);
    fields.Add("uiBallItemTemplate", &MenuShop::uiBallItemTemplate);
    fields.Add("buttonBack", &MenuShop::buttonBack);
    fields.Add("itemSlected", &MenuShop::itemSlected);
}

void MenuShop::Show(Callback onClose) {
    Open();
    Instance()->OnClose = std::move(onClose);
    SetActivePreviewPlatform(true);
    // The preview covers the course, which needn't be drawn meanwhile.
    SetActiveFollowCamera(false);
}

// Puts away the preview only; the follow camera is brought back by OnClickBack.
void MenuShop::Hide() {
    SetActivePreviewPlatform(false);
    Close();
}

void MenuShop::SetActivePreviewPlatform(bool enable) {
    if (const auto platform = gameplay::PlatformPreview::Instance()) platform->SetActive(enable);
}

void MenuShop::Start() {
    uiBallItemTemplate->SetActive(false);
    CreateBallListView();
    buttonBack->onClick.Add(this, &MenuShop::OnClickBack);
}

void MenuShop::CreateBallListView() {
    for (const economy::UnlockShopItem& item : economy::ShopManager::BallShop().GetShopItems())
        CreateUIShopItem(item);
    ScrollToLastSelectItem();
}

void MenuShop::CreateUIShopItem(const economy::UnlockShopItem& item) {
    const Ref<Object> copy = Instantiate(*uiBallItemTemplate, ballListView->object);
    copy->SetActive(true);
    const Ref<UIShopBall> cell = copy->Get<UIShopBall>();
    // Init comes before the handlers are added, because for the worn skin it acts out a tap. With
    // OnPreSelectShopItem already listening, that tap would overwrite the saved scroll position
    // before ScrollToLastSelectItem has read it.
    cell->Init(item);
    cell->OnPreSelect.Add(this, &MenuShop::OnPreSelectShopItem);
    OnItemShopBallSelect.Add(cell.Get(), &UIShopBall::ResetBackground);
    if (item.IsSelected()) itemSlected = LayoutRect::Of(*copy);
}

void MenuShop::ScrollToLastSelectItem() {
    const std::string stored = Preferences::GetString(kAnchorKey);
    if (stored.empty()) return;
    const std::optional<Vec2> anchor = ParseAnchor(stored);
    if (!anchor) {
        Log::Error("The shop's scroll position can't be read: {}", stored);
        return;
    }
    // The list's length depends on the screen's shape, which may have changed since.
    Widget::ArrangeAll();
    LayoutRect& content = *scrollRect->content;
    // How far the list can scroll: 1500 of content in a view of 900 gives 600, and content shorter
    // than the view gives 0. A stored 600.5 is then within the tolerance and is used, while 700 is
    // ignored and the list stays where it is.
    const Vec2 range = glm::max(content.Size() - LayoutRect::Of(scrollRect->object).Size(), Vec2{0});
    if (glm::distance(*anchor, glm::clamp(*anchor, Vec2{0}, range)) <= kScrollTolerance)
        content.SetAnchoredPosition(*anchor);
}

void MenuShop::OnPreSelectShopItem(UIShopBall& cell) {
    // Every cell is reset, the tapped one included; it paints its own highlight once this event is
    // over.
    OnItemShopBallSelect(cell);
    // A tap on a skin not yet owned is just a preview, so the saved position stays with the last
    // owned one.
    if (!cell.GetShopItem().IsUnlocked()) return;
    const Vec2 anchor = scrollRect->content->AnchoredPosition();
    Preferences::SetString(kAnchorKey, fmt::format("{}|{}", anchor.x, anchor.y));
}

void MenuShop::OnClickBack() {
    // The member is emptied before the call, so one callback can't run twice. An empty callback is
    // skipped.
    if (const Callback onClose = std::exchange(OnClose, nullptr)) onClose();
    SetActiveFollowCamera(true);
    Hide();
}

}  // namespace ui
