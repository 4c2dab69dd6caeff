#pragma once

#include "settings/keys.h"

class QSettings;

// Settings the entry point reads before any window exists.
namespace app::keys {

using settings::keys::general::kSingleInstance;
inline constexpr bool kSingleInstanceDefault = settings::keys::general::kDefaultSingleInstance;
using settings::keys::kLanguage;
// Set by the welcome dialog's Continue; the main window shows the dialog until then.
inline constexpr char kOnboardingDone[] = "app/onboarding_done";

// The main window's place, and what closing it does.
inline constexpr const char *kWindowGeometry = settings::keys::window::kGeometry;
inline constexpr const char *kWindowMaximized = settings::keys::window::kMaximized;
using settings::keys::general::kCloseToTray;
inline constexpr bool kCloseToTrayDefault = settings::keys::general::kDefaultCloseToTray;
using settings::keys::general::kConfirmBeforeQuit;
inline constexpr bool kConfirmBeforeQuitDefault = settings::keys::general::kDefaultConfirmBeforeQuit;
// The previous application's accounts were offered for import once.
inline constexpr char kLegacyPrompted[] = "import/legacy_prompted";
// Automatic review prompts closed without a review; at 3 the program stops asking.
inline constexpr char kReviewAutoPromptDeclines[] = "review/auto_prompt_declines";

} // namespace app::keys

namespace app {

// "general/single_instance", read through settings::readGeneralBool, which copes
// with the way an INI file stores the group "general".
bool readSingleInstance(QSettings &settings);

// A key of the group "general" (settings::readGeneralBool).
bool readGeneralBool(QSettings &settings, const char *key, bool defaultValue);

} // namespace app
