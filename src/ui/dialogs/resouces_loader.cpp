/*
 * Builds the lasting objects of the game behind the splash picture and then gives control to the
 * interface. Load runs as a routine: it sets up consent and remote variables, makes one object
 * after another, fades the splash and ends in HandOver. BeginStage and EndStage bracket the work
 * of a stage, with stage and stageStart carrying its label and start time between them. The times
 * gather in loadingTimes for the report that HandOver logs.
 */
#include "ui/dialogs/resouces_loader.h"

#include <chrono>

#include "engine/core/application.h"
#include "engine/core/asset_files.h"
#include "engine/render/sky.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/audio/audio.h"
#include "framework/globals.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/camera/orbit_camera.h"
#include "services/consent/qeld_gdpr.h"
#include "services/remote_config/remote_variables.h"
#include "ui/dialogs/user_interface.h"

namespace ui {
namespace {

const std::string kSkybox = "Materials/_Skybox/Skybox 2";
constexpr float kSplashFadeSpeed = 3;
// In the units of the bar's parent.
constexpr float kBarLeftEdge = -0.26041666f;
constexpr float kBarFullScale = 200;

// The engine's clocks stand still within a frame.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void ResoucesLoader::Describe(Fields<ResoucesLoader>& fields) {
    fields.Add("splash", &ResoucesLoader::splash);
    fields.Add("splashGreyLeft", &ResoucesLoader::splashGreyLeft);
    fields.Add("splashGreyRight", &ResoucesLoader::splashGreyRight);
    fields.Add("loading", &ResoucesLoader::loading);
    fields.Add("loadingBG", &ResoucesLoader::loadingBG);
}

void ResoucesLoader::Awake() {
    Application::targetFrameRate = Globals::targetFramerate;
    Application::verticalSyncCount = 0;
}

void ResoucesLoader::Start() {
    Globals::appState = AppState::init;
    splash->sprite = Assets::Load<Sprite>("Splash");
    SetSplashAlpha(1);
    StartRoutine(Load());
}

Routine ResoucesLoader::Load() {
    // DoAfterLoadingFinished needs both: consent decides its path, and the remote variables hold
    // the level from which the cross promotion may open.
    services::QeldGDPR::Init();
    services::RemoteVariables::Init();
    SetLoading(0.02f);
    co_await NextFrame{};

    BeginStage("skybox");
    // Without the asset the sky stays as it was, but the stage is still timed.
    if (AssetFiles::Find(kSkybox + ".json")) Sky::Set(Assets::Load<Material>(kSkybox));
    co_await EndStage(0.1f);
    Create("Audio", "audio");
    co_await EndStage(0.2f);
    Create("Economy", "Economy");
    co_await EndStage(0.3f);
    Create("SpriteManager", "sprite manager");
    co_await EndStage(0.3f);
    co_await CreateInterface();
    co_await CreateGame();
    Create("ScreenshotUI", "screenshot");
    co_await NextFrame{};
    co_await EndStage(0.8f);
    SetLoading(0.9f);
    co_await NextFrame{};

    loading->SetActive(false);
    loadingBG->SetActive(false);
    Audio::StartMusic(MusicMode::menu, UserInterface::kMusicFadeSpeed);
    SetLoading(1);
    co_await NextFrame{};
    co_await FadeSplash();
    HandOver();
}

Routine ResoucesLoader::CreateInterface() {
    SetLoading(0.4f);
    Create("UI", "menu");
    // Touch stays off until DoAfterLoadingFinished turns it on.
    UserInterface::SetTouchActive(false);
    // Its panels start, and the map builds its pages.
    co_await NextFrame{};
    co_await NextFrame{};
    // Init scrolls to an arena's page, so it has to come after the two frames in which the pages
    // are built.
    UserInterface::GetInstance()->Init();
    co_await EndStage(0.4f);
}

Routine ResoucesLoader::CreateGame() {
    SetLoading(0.7f);
    // With no template there is neither ball nor camera to put to rest.
    if (Create("_GAME_", "_game_")) {
        co_await NextFrame{};
        co_await NextFrame{};
        const Ref<gameplay::BallBehaviour> ball = gameplay::BallBehaviour::GetInstance();
        ball->StopMovement();
        ball->SetToNeutralPosition();
        gameplay::OrbitCamera::GetInstance()->Enable(false);
    }
    co_await EndStage(0.8f);
}

Routine ResoucesLoader::FadeSplash() {
    // The step follows the frame time, so the fade lasts about a third of a second: at 60 frames a
    // second alpha falls by 0.05 a frame.
    for (float alpha = 1; alpha > 0; alpha -= Time::Delta() * kSplashFadeSpeed) {
        SetSplashAlpha(alpha);
        co_await NextFrame{};
    }
    // The loop ends at or below zero without drawing that value, so full transparency is set here.
    SetSplashAlpha(0);
    co_await NextFrame{};
    splash->sprite = {};
    splash->object.DestroyNow();
    co_await NextFrame{};
}

void ResoucesLoader::HandOver() {
    // The lines below still read loadingTimes, so this has to be the deferred Destroy and not
    // DestroyNow.
    object.Destroy();
    std::string report;
    for (const auto& [label, seconds] : loadingTimes)
        report += fmt::format("{} : loadtime = {:.5f}\n", label, seconds);
    Log::Info("{}", report);
    // OnBackKey acts in the menu and game states, so the Back key does nothing before this.
    Globals::appState = AppState::menu;
    UserInterface::GetInstance()->DoAfterLoadingFinished();
    Assets::ReleaseUnused();
}

Ref<Object> ResoucesLoader::Create(const std::string& name, std::string label) {
    // The stage begins before the template is looked up, so a missing one still gets its own label
    // and time.
    BeginStage(std::move(label));
    const Template source{name};
    if (!source.Exists()) return {};
    const Ref<Object> created = source.Instantiate();
    created->SetName(name);
    return created;
}

void ResoucesLoader::BeginStage(std::string label) {
    stage = std::move(label);
    stageStart = WallSeconds();
}

Routine ResoucesLoader::EndStage(float progress) {
    // The time is taken before the frame's wait, which therefore doesn't count towards the stage.
    loadingTimes.emplace_back(stage, WallSeconds() - stageStart);
    SetLoading(progress);
    co_await NextFrame{};
}

void ResoucesLoader::SetLoading(float value) {
    Vec3 position = loading->LocalPosition(), scale = loading->LocalScale();
    // The bar moves towards the middle as it widens, so that its left end seems to stay put. At
    // 0.4, x is -0.15625 and the scale 80.
    position.x = Lerp(kBarLeftEdge, 0.f, value);
    scale.x = value * kBarFullScale;
    loading->SetLocalPosition(position);
    loading->SetLocalScale(scale);
}

void ResoucesLoader::SetSplashAlpha(float alpha) {
    for (const Ref<Image>& picture : {splash, splashGreyLeft, splashGreyRight}) picture->color.a = alpha;
}

}  // namespace ui
