#pragma once

#include <QList>
#include <QString>

// The accounts that Korvix, an earlier desktop player, saved: one JSON file per
// account in "<APPDATA>/Korvix/Accounts". Read only; nothing here writes.
namespace iptv::legacy_import {

struct LegacyAccount {
    QString name;
    QString server;
    QString username;
    QString password;
    QString filePath;
};

// The folder, or empty when APPDATA is unset or empty.
QString accountsDirectory();
// Whether the folder holds at least one "*.json" file (any letter case); the
// files are not read.
bool hasAccountFiles();
// Every complete account, in the order of the file names. A file that cannot
// be read, is not a JSON object or lacks a server, user name or password is
// skipped (and logged); the scan as a whole never fails.
QList<LegacyAccount> scanAccounts();

} // namespace iptv::legacy_import
