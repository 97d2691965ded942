/*
 * Checks SoundManager, Audio and the sound emitters by what the fixture hears: the names of
 * started clips, in order, and the volume of the last one. Volumes and switches are also checked
 * in the preferences, where some tests put values before the manager is spawned so that it starts
 * from them. The emitter tests let real physics produce the impacts.
 */
#include "engine/storage/preferences.h"
#include "framework/audio/audio.h"
#include "framework/audio/sound_emitter.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/global_event_manager.h"
#include "framework/globals.h"
#include "game_support/framework_test.h"
#include "gameplay/game.h"

namespace test {
namespace {

using namespace framework;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SoundManagerTest = FrameworkTest;

TEST_F(SoundManagerTest, AFreshInstallPlaysMusicAndClipsByName) {
    SoundManager& manager = *Spawn("services/sound_manager")->Get<SoundManager>();
    manager.PlaySound(BrolvexSoundNames::victory, 0.5f);
    manager.PlaySound("unknown");
    // "bg01" comes from spawning the manager alone, and the unknown name adds nothing.
    EXPECT_THAT(heard, ElementsAre("bg01", "victory"));
    EXPECT_FLOAT_EQ(lastVolume, 0.5f);
    EXPECT_TRUE(manager.musicSource->loop);

    // The typed empty handle selects the overload that takes a clip instead of a name.
    manager.PlaySound(Asset<AudioClip>{});
    EXPECT_THAT(LogText(), HasSubstr("Sound clip is null!"));
}

TEST_F(SoundManagerTest, VolumesAreClampedAndNothingPlaysAtZero) {
    SoundManager& manager = *Spawn("services/sound_manager_quiet")->Get<SoundManager>();
    manager.SetSoundVolume(1.7f);
    manager.SetMusicVolume(-1);
    // 1.7 is stored as 1 and -1 as 0. The default of -1 tells a key that was never written from a
    // stored 0.
    EXPECT_EQ(Preferences::GetFloat("sound_volume", -1), 1);
    EXPECT_EQ(Preferences::GetFloat("music_volume", -1), 0);

    manager.Mute();
    manager.PlaySound(BrolvexSoundNames::click);
    manager.PlayMusic(Assets::Load<AudioClip>("sounds/bg01"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SoundManagerTest, TogglesShowTheStoredStateAndChangeItOnlyWhenTapped) {
    Preferences::SetFloat("music_volume", 0);
    Preferences::SetFloat("sound_volume", 0.4f);
    Spawn("services/sound_manager");
    Place(R"({"template": "ui/kit/portrait", "RowLayout": {}, "children": [
        {"template": "ui/menus/toggle_sound"}, {"template": "ui/menus/toggle_music"}]})");
    RunFrames(2);
    // Taking on the stored state must not count as a tap: that would overwrite the 0.4 or start
    // the music.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("sound_volume"), 0.4f);
    EXPECT_THAT(heard, IsEmpty());

    Tap("ToggleMusic");
    Tap("ToggleSound");
    EXPECT_THAT(heard, ElementsAre("bg01"));
    EXPECT_EQ(Preferences::GetFloat("music_volume"), 1);
    EXPECT_TRUE(SoundManager::Instance()->IsSoundMute());
}

TEST_F(SoundManagerTest, BlanksInNamesBecomeUnderscoresAndAClashIsReportedWithoutSilencingTheRest) {
    const auto named = [](const char* file) { return std::make_shared<AudioClip>(AudioClip{.file = file}); };
    GameSoundData data;
    // The first two files both become "big_hit"; the earlier one keeps the name and the clash is
    // logged. Only the clips' names are converted, not the argument, so asking for "big hit" finds
    // nothing.
    data.sounds = {named("big hit.ogg"), named("big_hit.ogg"), named("small hit.ogg")};
    EXPECT_EQ(data.GetSound("big_hit"), data.sounds[0]);
    EXPECT_EQ(data.GetSound("big hit"), nullptr);
    EXPECT_EQ(data.GetSound("small_hit"), data.sounds[2]);
    EXPECT_THAT(LogText(), HasSubstr("big_hit"));
}

class BaseAudioTest : public FrameworkTest {
protected:
    BaseAudioTest() {
        Spawn("services/sound_manager_quiet");
        audio = Place(R"({"template": "Audio", "Audio": {"soundCheckpointVolume": 0.5}})");
        music = audio->Get<AudioSource>();
        RunFrames();
    }

    Ref<Object> audio;
    Ref<AudioSource> music;
};

TEST_F(BaseAudioTest, TheFirstCopyStaysAndScalesClipsByName) {
    // With one Audio already present, a second copy yields an empty reference. The first also
    // outlives the scene's objects, as the checkpoint sound after their destruction shows.
    EXPECT_FALSE(Spawn("Audio"));
    World::Current().DestroySceneObjects();
    Audio::PlaySoundCheckpoint();
    EXPECT_THAT(heard, ElementsAre("checkpoint"));
    EXPECT_FLOAT_EQ(lastVolume, 0.5f);
}

TEST_F(BaseAudioTest, MusicKeepsItsPlaceForTheSameModeAndFadesWhilePaused) {
    Audio::StartMusic(MusicMode::game, 2);
    const float start = music->PlaybackTime();
    EXPECT_THAT(start, testing::AnyOf(0.f, 31.4f, 75.f, 129.37f));
    RunSeconds(1);
    // The same mode again neither restarts the clip nor picks another starting point, so one
    // second has simply passed.
    Audio::StartMusic(MusicMode::game, 2);
    EXPECT_NEAR(music->PlaybackTime(), start + 1, 0.05f);
    EXPECT_EQ(music->volume, 1);

    Audio::StartMusic(MusicMode::menu, 2);
    EXPECT_EQ(music->PlaybackTime(), 0);
    Time::SetScale(0);
    Audio::StopMusic(2);
    RunSeconds(0.25);
    // The second argument is a speed, not a length: 1 - 2 * 0.25 = 0.5, with the time scale at
    // zero.
    EXPECT_NEAR(music->volume, 0.5f, 0.01f);
    EXPECT_THAT(heard, ElementsAre("music_arena", "music_menu"));
}

TEST_F(BaseAudioTest, TheTogglesReallySwitchSoundAndMusic) {
    Globals::appState = AppState::menu;
    Audio::ToggleSound();
    Audio::ToggleMusic();
    Audio::PlaySoundButton();
    Audio::SetRollingSoundMode(RollingMode::floor);
    // Ignored while music is off. Switching it on later starts the menu's music, following
    // appState and not the mode asked for here.
    Audio::StartMusic(MusicMode::game, 2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Preferences::GetInt("isEnabledSound", -1), 0);

    Audio::ToggleSound();
    Audio::ToggleMusic();
    Audio::SetRollingSoundMode(RollingMode::pipe);
    EXPECT_THAT(heard, ElementsAre("music_menu", "Rolling_Pipe"));
}

TEST_F(BaseAudioTest, ABoulderKnocksOnLandingAndRumblesOnlyWhileItRolls) {
    Place(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [10, 1, 30]}})");
    const Ref<Object> stone = Place(R"({"position": [0, 2, 0], "SphereCollider": {}, "RigidBody": {},
        "SoundEmitter": {"sound": "sounds/stone_hit", "soundRoll": "sounds/stone_rolling",
                         "playRollSound": true}})");
    // The stone carries more than one source; the last is the rolling loop. It starts at once with
    // volume 0, which is why "stone_rolling" is heard before the hit.
    const AudioSource& loop = *stone->GetAll<AudioSource>().back();
    stone->Get<RigidBody>()->SetVelocity({0, 0, 10});
    // The stone needs about 0.55 s to fall 1.5 m, so at 0.4 s it is still in the air. At 1.2 s it
    // has covered at most 12 m of the 15 m to the floor's edge.
    RunSeconds(0.4);
    EXPECT_EQ(loop.volume, 0);
    RunSeconds(0.8);
    EXPECT_THAT(heard, ElementsAre("stone_rolling", "stone_hit"));
    EXPECT_GT(lastVolume, 0.08f);
    EXPECT_GT(loop.volume, 0.03f);

    GlobalEventManager::GameFreeze();
    RunFrames(3);
    EXPECT_EQ(loop.volume, 0);
    GlobalEventManager::GameUnfreeze();
    RunSeconds(0.3);
    EXPECT_GT(loop.volume, 0);
    RunSeconds(5);  // off the end of the floor
    EXPECT_LT(loop.volume, 0.001f);
}

TEST_F(BaseAudioTest, AnObstacleKnocksOnlyDuringPlay) {
    Place(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [10, 1, 10]}})");
    for (const auto state : {gameplay::GameState::ReadyToStart, gameplay::GameState::Playing}) {
        gameplay::Game::gameState = state;
        const Ref<Object> crate = Place(R"({"position": [0, 2, 0], "SphereCollider": {}, "RigidBody": {},
            "CollisionSoundEmitter": {"sound": "sounds/box_hit"}})");
        RunSeconds(1);
        // Clears the spot at once, since the next crate appears in the same place.
        crate->DestroyNow();
    }
    EXPECT_THAT(heard, ElementsAre("box_hit"));
    // The centre falls from 2 m to 0.5 m, and the root of 2 * 9.81 * 1.5 is about 5.4.
    EXPECT_NEAR(lastVolume, 0.14f, 0.03f);  // landing at about 5.4 m/s
}

}  // namespace
}  // namespace test
