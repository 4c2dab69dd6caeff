#pragma once

class QSettings;
class QString;
class QVariant;

namespace settings {

// The settings file holds the access token and the parental password, so it is
// readable by its owner only. Every write path ends with commit(): it flushes the
// object to disk and narrows the file to mode 0600. It returns false, and logs a
// warning, when the file could not be written (a read-only file or folder, a full
// disk): the change then lives only in this process and is gone at the next start,
// so a screen that stored something the person chose must say so.
bool commit(QSettings &settings);

// As commit(), but the file is written, and synced to the disk, on the settings
// writer thread: a long list (the hidden groups of a playlist by the hundred
// thousand) costs the window neither the file's encoding nor the wait for the
// disk. The caller makes its changes on `settings` first; every QSettings of this
// process reads them at once, so nothing waits for the disk to see them. The
// object is taken over and deleted once committed. The files are written in the
// order of the calls, and the last is written before the application object is
// gone; waitForWrites() waits for all. Without an application, or called from
// another thread than the application's, it commits at once.
void commitInBackground(QSettings *settings);
// Returns once every commit handed to commitInBackground() so far has reached the
// file (or failed, counted by failedWrites()).
void waitForWrites();

// One key written, or removed with everything under it, and committed: the whole
// write path for callers that change a single value. False as commit(); the value
// read afterwards in this process is then the one on disk.
// A value the file already holds is not written again (see storesTheSame()).
bool writeValue(const QString &key, const QVariant &value);
bool removeKey(const QString &key);

// Whether storing value over stored (what a QSettings returns for the key) would
// leave the file as it is: the same type and value, or, for a switch, a number or
// a text, the text the file holds for it (an INI file reads everything back as
// text). Storing unchanged choices then neither rewrites the file on the window's
// thread nor fails on a file that cannot be written.
bool storesTheSame(const QVariant &stored, const QVariant &value);
// Sets the key unless the object holds the same value for it already (or force is
// set). Returns whether it set the key. A caller whose commit failed passes force
// on its next try: the failed change is still in this process's copy of the file
// but not on the disk.
bool setChanged(QSettings &settings, const QString &key, const QVariant &value, bool force = false);

// How many commits failed in this process so far. A screen whose one action
// stores through several services (each committing on its own) compares the count
// before and after to learn whether everything reached the disk.
int failedWrites();

// Keeps the settings file's parsed contents in Qt's shared store for the life of
// the process. Every operation still opens its own QSettings and sees the file as
// it is now: Qt re-reads it whenever its size or modification time changed, and
// writes of this process update the shared contents at once. Without this, Qt
// drops the parsed contents of larger files as soon as the last QSettings object
// goes, and parses the whole file again on every call. Every call also creates the
// settings file with mode 0600 when it is missing, and the first call in a process
// narrows an existing one to 0600: call it before the QSettings of any write, so
// that Qt's writer never creates the file readable by others. Safe on any thread.
void holdParsedFile();

// Moves a settings file that cannot be parsed (a crash or another program left
// something that is not settings) aside as "<path>.broken", kept for
// inspection, so that the program starts from a clean file instead of writing
// over what could not be read. Returns the kept file's path; empty when the file
// is missing, readable, or could not be moved. The first holdParsedFile() of a
// process does this for the program's own file.
QString setAsideUnreadableFile(const QString &path);
// What the first holdParsedFile() of this process set aside; empty when nothing.
// Start-up logs it once the log is open.
QString settingsFileSetAside();

// Narrows (or creates empty) the file at path to mode 0600. Returns false when the
// file could not be created or its mode not set.
bool ensurePrivateFile(const QString &path);

} // namespace settings
