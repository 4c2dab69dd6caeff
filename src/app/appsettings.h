#pragma once

class QSettings;

// Settings the entry point reads before any window exists.
namespace app::keys {

inline constexpr char kSingleInstance[] = "general/single_instance";
inline constexpr bool kSingleInstanceDefault = true;
inline constexpr char kLanguage[] = "ui/language";
// Set by the welcome dialog's Continue; the main window shows the dialog until then.
inline constexpr char kOnboardingDone[] = "app/onboarding_done";

// The main window's place, and what closing it does.
inline constexpr char kWindowGeometry[] = "window/geometry";
inline constexpr char kWindowMaximized[] = "window/maximized";
inline constexpr char kCloseToTray[] = "general/close_to_tray";
inline constexpr bool kCloseToTrayDefault = false;
inline constexpr char kConfirmBeforeQuit[] = "general/confirm_before_quit";
inline constexpr bool kConfirmBeforeQuitDefault = true;
// The previous application's accounts were offered for import once.
inline constexpr char kLegacyPrompted[] = "import/legacy_prompted";
// Automatic review prompts closed without a review; at 3 the program stops asking.
inline constexpr char kReviewAutoPromptDeclines[] = "review/auto_prompt_declines";

} // namespace app::keys

namespace app {

// "general/single_instance". An INI file stores the group "general" as
// "[%General]", which a later process reads back as "General": the key is
// looked up under both spellings so that the choice survives a restart.
bool readSingleInstance(QSettings &settings);

// A key of the group "general" read under both spellings, as above.
bool readGeneralBool(QSettings &settings, const char *key, bool defaultValue);

} // namespace app
