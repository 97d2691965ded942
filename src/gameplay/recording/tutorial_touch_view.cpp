/*
 * Shows a swipe as a hand with a trail that moves over the canvas. ShowSwipe starts a tween that
 * moves this object, and each update measures the distance really covered to turn the head and
 * stretch the tail. The fades are separate tweens, so they go on after the movement has ended.
 * Init has to run before the first swipe, as it takes the size that the tail is scaled from.
 */
#include "gameplay/recording/tutorial_touch_view.h"

#include "engine/tween/animate.h"

namespace gameplay {
namespace {

constexpr float kFadeInSeconds = 0.05f;
constexpr float kTrailFadeOutSeconds = 0.1f;
constexpr float kHandFadeOutSeconds = 0.15f;
constexpr float kHighestSpeed = 10000;
// The tail grows by this share of the head's height for each unit of speed.
constexpr float kTailPerSpeed = 0.005f;

}  // namespace

void TutorialTouchView::Describe(Fields<TutorialTouchView>& fields) {
    fields.Add("canvasRect", &TutorialTouchView::canvasRect);
    fields.Add("trailHead", &TutorialTouchView::trailHead);
    fields.Add("trailTail", &TutorialTouchView::trailTail);
    fields.Add("hand", &TutorialTouchView::hand);
    fields.Add("showingHand", &TutorialTouchView::showingHand);
}

void TutorialTouchView::Init() {
    trailInitialSize = trailHead->GetLayoutRect().Size();
    for (const Ref<Image>& image : {trailHead, trailTail, hand}) image->color.a = 0;
}

void TutorialTouchView::ShowSwipe(Vec2 start, Vec2 end, float duration, bool showHand) {
    // Both tweens would move the same object, so the earlier swipe is cut off.
    tween.Kill();
    showingHand = showHand;
    const Vec2 canvasSize = canvasRect->Size();
    const auto place = [this](Vec2 position) { LayoutRect::Of(object).SetAnchoredPosition(position); };
    place(start * canvasSize);
    // Read after the object is put at the start; otherwise the first update would count the jump
    // from the last swipe's end as movement.
    prevPosition = object.LocalPosition();
    tween = Animate(this)
                .FromTo(start * canvasSize, end * canvasSize, duration, place)
                .SetEase(Ease::InSine)
                .OnStart([this] { OnSwipeStart(); })
                .OnUpdate([this] { OnSwipeUpdate(); })
                .OnComplete([this] { OnSwipeEnd(); });
}

void TutorialTouchView::OnSwipeStart() {
    Fade(*trailHead, 1, kFadeInSeconds);
    Fade(*trailTail, 1, kFadeInSeconds);
    if (showingHand) Fade(*hand, 1, kFadeInSeconds);
    speed = 0;
    angle = 0;
    ApplyTrail();
}

void TutorialTouchView::OnSwipeUpdate() {
    const Vec3 move = object.LocalPosition() - std::exchange(prevPosition, object.LocalPosition());
    // Angle has no sign, so the x direction supplies it: a move to the right gives 90, one to the
    // left -90. Without movement the last angle is kept.
    if (move != Vec3{}) angle = Angle(kUp, move) * Sign(move.x);
    // A frame without time has no speed to show.
    const float delta = Time::Delta();
    speed = delta > 0 ? Clamp(Length(move) / delta, 0, kHighestSpeed) : 0;
    ApplyTrail();
}

void TutorialTouchView::OnSwipeEnd() {
    Fade(*trailHead, 0, kTrailFadeOutSeconds);
    Fade(*trailTail, 0, kTrailFadeOutSeconds);
    Fade(*hand, 0, kHandFadeOutSeconds);
}

void TutorialTouchView::ApplyTrail() {
    // The angle grows clockwise, while a positive turn about z goes the other way, hence the
    // minus.
    trailHead->object.SetLocalEulerAngles({0, 0, -angle});
    // At a speed of 400 the tail is 1 + 400 * 0.005 = 3 times its first height; at the highest
    // speed it is 51 times.
    trailTail->GetLayoutRect().SetSizeDelta(trailInitialSize * Vec2{1, 1 + speed * kTailPerSpeed});
}

void TutorialTouchView::Fade(Image& image, float alpha, float seconds) {
    // A short swipe can end while its fade-in is still running, and the two fades would then pull
    // the alpha in opposite directions.
    Tweens::KillAllOf(image);
    // Unscaled, so the fade keeps its pace when game time is slowed or stopped.
    Animate(this).Field(image, &Image::color, image.color.WithAlpha(alpha), seconds).SetUnscaled();
}

}  // namespace gameplay
