// What the chalk scene and the colouring scene share: the settings corner, the voice, the saved picture and
// the ways out.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "Classes/Design.h"
#include "engine/widgets/Menu.h"

class GameScene : public engine::Layer {
public:
    // How a scene's fold-out differs from the other's; the rest of the choreography is shared.
    struct FoldOutStyle {
        float columnShift;  // of the items' column from x = 100, in window units
        double fifthOpenY;  // design values, as the items' own are
        double fifthClosedY;
        bool pullsHome;  // closing eases in, rather than overshooting the way out
        // Moves add up, so a scene whose taps can come while an item is still on its way stops that slide
        // first; one whose timings let every slide end before the next begins leaves them be.
        bool stopsSlideUnderWay;
    };
    void backKeyPressed() override;

protected:
    // The last is the pause item of the chalk scene and the next-stage button of the colouring scene.
    enum SettingsTag { kSettingsTag = 101, kMenuTag, kShareTag, kSoundTag, kFifthTag };
    enum FoldOutState { kFoldOutClosing = 0, kFoldOutClosed = 1, kFoldOutOpen = 2 };

    static void announce(const std::string& screenName);
    void speakOpening(const std::string& first, const std::string& second);
    void set_touch();

    // Builds the five items, all in one place, and returns the fifth.
    engine::MenuItem* addSettingsMenu(const std::string& fifthPicture, engine::Scale scale,
                                      engine::Point corner, int z);
    virtual void gallery_main(engine::MenuItem& item) = 0;
    void enable_setting();
    void disable_setting();
    void hide_setting();
    void showSettingsFor(int foldOutState);
    // Slides the menu, share, sound and fifth items out or home, each after its own delay, and calls
    // Hide_Show_Setting_Button once the share item has arrived.
    void slideFoldOut(const FoldOutStyle& style, bool opens);
    virtual void Hide_Show_Setting_Button() = 0;
    // The menu, share and sound items, which lie under the settings item while the fold-out is closed.
    void setFoldedItemsVisible(bool visible);
    void setFoldedItemsEnabled(bool enabled);
    void switchSound();
    void leaveByMenuItem();

    // Each replaces whichever of the two was running.
    void startPraising();
    void startCallingBack(double interval);
    void vocal_main();
    void vocal_idel();

    // Saves the scene without its settings items and without `alsoHidden`, and shows them all afterwards.
    void capture_picture(std::initializer_list<engine::Node*> alsoHidden = {});
    void showLevelCompleted();

    engine::MenuItem* settings_item = nullptr;
    engine::MenuItem* menu_item = nullptr;
    engine::MenuItem* share_item = nullptr;
    engine::MenuItem* sound_item = nullptr;
    engine::Menu* settings_menu = nullptr;

private:
    std::array<engine::MenuItem*, 5> settingsItems() const;

    engine::MenuItem* fifth_item = nullptr;
};
