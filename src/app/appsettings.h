#pragma once

class QSettings;

// Settings the entry point reads before any window exists.
namespace app::keys {

inline constexpr char kSingleInstance[] = "general/single_instance";
inline constexpr bool kSingleInstanceDefault = true;
inline constexpr char kLanguage[] = "ui/language";
// Set by the welcome dialog's Continue; the main window shows the dialog until then.
inline constexpr char kOnboardingDone[] = "app/onboarding_done";

} // namespace app::keys

namespace app {

// "general/single_instance". An INI file stores the group "general" as
// "[%General]", which a later process reads back as "General": the key is
// looked up under both spellings so that the choice survives a restart.
bool readSingleInstance(QSettings &settings);

} // namespace app
