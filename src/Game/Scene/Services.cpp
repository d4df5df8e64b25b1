/*
 * Creates the long-lived service objects and the UI's frame under a given root. BuildServices adds
 * the camera, the data manager and the audio, giving the music and sound controllers their
 * content. BuildUI makes the layers and the blocker first, because the UIManager takes them all at
 * once as its stage.
 */
#include "Game/Scene/Services.h"

#include "Game/Gameplay/AudioVolumeController.h"
#include "Game/UI/Skin.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/MusicController.h"
#include "Game/Utils/Audio/RandomAudioPlayer.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"

namespace {

constexpr Color DIMMED = Color::Hex(0x0b1740, 0.62f);

// Returns the object, not the source, so that the caller can put a controller beside a source that
// is already there.
Object& AddSpeaker(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<AudioSource>().Host();
}

// The name serves twice: "gulls" names the child and also picks the clip "ambience/gulls".
AudioSource& AddAmbientSource(Object& ambience, const std::string& name, float volume) {
    auto& source = ambience.AddChild(name).Add<AudioSource>();
    source.clip = AudioClip::Load("ambience/" + name);
    source.group = MixerGroup::Ambience;
    source.volume = volume;
    return source;
}

void BuildAmbience(Object& ambience) {
    const std::vector<Ref<AudioSource>> sources{AddAmbientSource(ambience, "gulls", 0.22f),
                                                AddAmbientSource(ambience, "waves", 0.35f)};
    // Both components get the same sources, so one plays what the other sets the volume of.
    ambience.Add<RandomAudioPlayer>(sources);
    ambience.Add<AudioVolumeController>(sources);
}

// It stands first in the hierarchy, so that a backdrop at the blocker's own order, the kitchen's, is not dimmed.
Canvas& BuildPopupBlocker(Object& root) {
    // Inactive from the start, so nothing is dimmed or blocked until it is switched on.
    Object& blocker = root.AddChild("popupBlocker").SetActive(false);
    blocker.SetSiblingIndex(0);
    auto& canvas = blocker.Add<ScreenCanvas>();
    auto& shade = blocker.Add<Image>();
    shade.color = DIMMED;
    // Without this the shade would only darken the view, and touches would reach what lies beneath
    // it.
    shade.catchesTouches = true;
    return canvas;
}

} // namespace

void BuildServices(Object& root) {
    const GameContent& content = GameContent::Get();
    root.AddChild("mainCamera").Add<Camera>();
    root.AddChild("DataManager").Add<DataManager>();
    AddSpeaker(root, "MusicController").Add<MusicController>(content.Music());
    AddSpeaker(root, "SoundController").Add<SoundController>(content.Sounds());
    BuildAmbience(root.AddChild("Ambience"));
}

void BuildUI(Object& root, const ViewTemplates& templates) {
    Object& ui = root.AddChild("UI");
    ui.Add<ScreenCanvas>();
    // The blocker goes under the root with a canvas of its own, not under the UI object like the
    // three layers, so its order can be set apart from theirs.
    const UIManager::Stage stage{.screenContainer = Skin::Layer(ui, "Screens"),
                                 .popupContainer = Skin::Layer(ui, "Popups"),
                                 .poolContainer = Skin::Layer(ui, "Pool"),
                                 .popupBlocker = BuildPopupBlocker(root)};
    ui.Add<UIManager>(stage, templates);
}
