// The part-image capture scene: tries out a letter's three point lists against its three part images.
#pragma once

#include <array>

#include "Classes/authoring/AuthoringScene.h"
#include "engine/scene/RenderTexture.h"

class findthepixcel final : public Screen<findthepixcel, AuthoringScene> {
public:
    static constexpr int kPartCount = 3;

    void init();

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;

    // Whether the sprites' boxes overlap, or with `pixelTest`, their pixels within the window.
    bool isCollisionBetweenSpriteA(engine::Sprite& a, engine::Sprite& b, bool pixelTest);

private:
    enum Z { kBrushZ = -1, kCoveredZ = 1, kCoverZ = 10, kRaisedZ = 15 };

    engine::RenderTexture* addWindowTexture();
    void startPart(int part);
    void stampStep(const engine::RenderTexture::Drawing& cover, engine::Point at);
    void check_count_countinue();
    void set_touch() { setTouchEnabled(true); }
    void reset();
    void all_images_points();
    std::array<engine::PointList*, kPartCount> lists() {
        return {&mypointarray, &mypointarray2, &mypointarray3};
    }

    engine::Sprite* next_button = nullptr;
    engine::Sprite* hint_dot = nullptr;
    engine::Sprite* brush = nullptr;
    std::array<engine::Sprite*, kPartCount + 1> part_sprites{};  // numbered from 1
    engine::RenderTexture* cover_texture = nullptr;
    engine::RenderTexture* collision_texture = nullptr;

    engine::PointList mypointarray{1000};
    engine::PointList mypointarray2{1000};
    engine::PointList mypointarray3{1000};
    int current_part = 1;  // one past the last when all are passed
    int target_index = 0;
    engine::Point reference_point;  // an older place of the finger, for the direction test
    engine::Point last_point;
};
