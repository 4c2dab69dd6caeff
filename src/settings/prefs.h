#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// Local preferences kept on this computer only: the parental password, the
// per-playlist lock and hidden-category lists, and the account-wide forced user
// agents. Every call opens the settings file afresh; nothing is held in memory.
namespace prefs {

// "<section>|x<id>" when useIds and categoryId > 0, else "<section>|n<name>".
QString categoryKey(const QString &section, int categoryId, const QString &name, bool useIds);

QString parentalPassword();
bool hasParentalPassword();
bool checkParentalPassword(const QString &text);
// Empty removes the password. False when the settings file could not be written;
// the stored password is then left as it was, here and on disk.
bool setParentalPassword(const QString &text);
bool clearParentalPassword();

QString parentalLocksKey(const QString &playlistId, bool isApi);
bool isCategoryLocked(const QString &playlistId, bool isApi, const QString &categoryKey);
void setCategoryLocked(const QString &playlistId, bool isApi, const QString &categoryKey, bool locked);
QStringList lockedCategories(const QString &playlistId, bool isApi);
void clearAllParentalLocks();
void removeParentalLocks(const QString &playlistId);

QString hiddenCategoriesKey(const QString &playlistId, bool isApi);
bool isCategoryHidden(const QString &playlistId, bool isApi, const QString &categoryKey);
void setCategoryHidden(const QString &playlistId, bool isApi, const QString &categoryKey, bool hidden);
// Hides or shows many categories with one write of the list (none when nothing changes).
// The keys are taken as distinct, as a column's are; hiding stores each as given.
void setCategoriesHidden(const QString &playlistId, bool isApi, const QStringList &categoryKeys, bool hidden);
QStringList hiddenCategories(const QString &playlistId, bool isApi);
void clearAllHiddenCategories();
void removeHiddenCategories(const QString &playlistId);

// Stores (trimmed) or removes one kind's forced user agent on the caller's settings
// object; returns the log fragment kind="value" or kind=<none>.
QString storeForcedUserAgent(QSettings &settings, const QString &kind, const QString &value);
// The four kinds "api", "epg", "images", "player", in this order.
void storeForcedUserAgents(const QString &api, const QString &epg, const QString &images, const QString &player);
// Safe to call on any thread. Empty when none is forced or kind is empty.
QString forcedUserAgent(const QString &kind);
void clearForcedUserAgents();

} // namespace prefs
