#pragma once

class QSettings;

// The application-wide switches of the settings group "general".
//
// An INI file stores a group named "general" (in any letter case) as the section
// "[%General]", which every later process reads back as "General/...". Keys
// written as "general/..." are therefore found under another name after a
// restart, and each further write of the lower-case spelling appends a second
// "[%General]" section to the file. Every read and write of this group goes
// through the two functions below: reads look the key up under both spellings,
// writes store the one spelling a restart reads back and drop the other.
namespace settings {

// key is the full key as the settings keys name it, e.g. "general/close_to_tray".
bool readGeneralBool(QSettings &settings, const char *key, bool defaultValue);
// Leaves the file alone when it holds the value already, unless force is set (see
// settings::setChanged()).
void writeGeneralBool(QSettings &settings, const char *key, bool value, bool force = false);

} // namespace settings
