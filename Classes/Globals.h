// What the screens share. It lasts for one run of the app and belongs to the main thread.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

class LanguageSelection;

// The picture, 1 to 31, that the level screen picked last.
inline int object_check = 0;

// The game scene that started last, so that the popup can start it again.
enum WhichLevel { kNoLevel = 0, kColouringLevel = 1, kChalkLevel = 2 };
inline int which_level = kNoLevel;

// The chosen mode: chalk, or else colouring.
inline bool Chalk_Levles_open = false;
// The level screen shows its two mode boards, or else the grid of the chosen mode.
inline bool Select_level_page = false;

// Per mode, a level of the page that its grid comes back to; 0 while it has none.
inline int No_Chalk_level = 0;
inline int No_Color_level = 0;
// The first and the last level of the grid's page.
inline int level_no_1 = 0;
inline int level_no_2 = 0;
// Counts the pages down while their parade is laid out.
inline int move_page = 0;

// Keeps the finger that picks a colour from painting.
enum ColouringInput { kPaletteHeld = 1, kCanvasTakesStrokes = 2 };
inline int drawing_main_scroll = 0;

// Outline points reached, or sample points covered.
inline int point = 0;

// Entry N holds N while picture N still owes its pinch hint.
constexpr int kPinchHintShown = 100;
inline std::array<int, 50> check_hint{};

// Governs the music only.
inline bool sound_on = true;

// The chalk scene's horizontal scale, by which it undoes the stretch of a wide screen.
inline float ScaleingRatio = 1.0f;
inline engine::Size My_ScreenSize;

// The percentage of the window's height that a banner leaves the title: at the top when positive, at the
// bottom when negative. The flag is up from the platform side's report until the title has acted on it.
inline float ScalePixels = 100.0f;
inline bool IsScaleWithAnimation = false;

// Chinese, French, German, Spanish, Russian, Korean, Japanese, Dutch, Arabic, Hindi, English.
constexpr int kEnglish = 10;
inline int LanguageID = kEnglish;
inline bool isLanguageByDevice = false;

// Which screen the language popup lies over, and that screen's pointer to it.
enum LanguagePopup { kLanguagePopupClosed = 0, kLanguagePopupOverTitle = 1, kLanguagePopupOverLevels = 2 };
inline int isopen_multi_lang = kLanguagePopupClosed;
inline LanguageSelection* language2 = nullptr;
inline LanguageSelection* language = nullptr;

// Switches for devices and promotions that this platform doesn't have.
constexpr bool isIphone = false;
constexpr bool isIphone5 = false;
constexpr int I5_Width = 0;
constexpr int I5_HEIGHT = 0;
constexpr int checkwinsize = 0;
constexpr int scale_main = 0;
constexpr bool multi_lang_open = false;
constexpr bool isLevelScreen = false;
constexpr bool isQuvPromotionExist = false;
