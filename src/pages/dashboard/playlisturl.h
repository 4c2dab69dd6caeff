#pragma once

#include <QString>

// The one URL form in which the account keeps an Xtream Codes account: the
// panel's "get.php" address with the user name and password in its query.
// xtreamcodes::clientConfigFor reads them back.
namespace playlisturl {

// The longest playlist address the form takes and the account stores.
constexpr int kMaxUrlLength = 500;

// "<server>/get.php?username=<u>&password=<p>&type=m3u_plus&output=ts". The
// server goes in as given; user name and password are percent-encoded, so that
// "&", "#", "%", "+" or a blank in them stays part of the value.
QString xtreamPlaylistUrl(const QString &server, const QString &username, const QString &password);

// Whether the lower-cased text holds "get.php", "username=" and "password=".
bool isXtreamCodesUrl(const QString &url);

} // namespace playlisturl
