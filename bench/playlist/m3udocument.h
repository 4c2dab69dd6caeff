#pragma once

// The generated M3U playlist the playlist benchmarks read: live channels,
// movies and series episodes under a few hundred groups, with long names,
// non-Latin letters, request options and irregular attributes, drawn from a
// fixed seed so that every run reads the same text. It comes as the UTF-8
// bytes a download gives, each entry encoded as it is made: the whole text
// made first and encoded after took three times the memory, all of it fresh,
// which for a million entries cost more than a parse.

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace benchplaylist {

inline QString pick(QRandomGenerator &random, const QStringList &words)
{
    return words.at(int(random.bounded(quint32(words.size()))));
}

inline QByteArray makePlaylist(int entries)
{
    static const QStringList kCountries = {QStringLiteral("EN"), QStringLiteral("DE"), QStringLiteral("FR"),
                                           QStringLiteral("TR"), QStringLiteral("PL"), QStringLiteral("AR"),
                                           QStringLiteral("NL"), QStringLiteral("ES")};
    static const QStringList kWords = {
        QStringLiteral("Star"),   QStringLiteral("Crème"),   QStringLiteral("Night"),  QStringLiteral("Çağrı"),
        QStringLiteral("River"),  QStringLiteral("Łódź"),    QStringLiteral("Ghost"),  QStringLiteral("Summer"),
        QStringLiteral("Straße"), QStringLiteral("Empire"),  QStringLiteral("Blue"),   QStringLiteral("Ørsted"),
        QStringLiteral("Shadow"), QStringLiteral("Garden"),  QStringLiteral("Island"), QStringLiteral("Königin"),
        QStringLiteral("Storm"),  QStringLiteral("Harbour"), QStringLiteral("Сказка"), QStringLiteral("القمر")};
    static const QStringList kThemes = {QStringLiteral("News"),   QStringLiteral("Sports & More"),
                                        QStringLiteral("Kids"),   QStringLiteral("Documentary"),
                                        QStringLiteral("Movies"), QStringLiteral("Music"),
                                        QStringLiteral("Séries"), QStringLiteral("Entertainment")};
    constexpr int kGroups = 400;

    QRandomGenerator random(20);
    QByteArray bytes;
    // About 280 bytes an entry; the room not written takes no memory.
    bytes.reserve(qsizetype(entries) * 320);
    bytes += "#EXTM3U url-tvg=\"http://epg.example.invalid/guide.xml.gz\" tvg-shift=\"0\"\n";
    QString text;
    for (int i = 0; i < entries; ++i) {
        text.clear();
        const QString n = QString::number(i);
        const int groupNumber = int(random.bounded(quint32(kGroups)));
        const QString country = kCountries.at(groupNumber % kCountries.size());
        const QString group = country + QStringLiteral(" | ")
                              + kThemes.at(groupNumber / kCountries.size() % kThemes.size()) + QLatin1Char(' ')
                              + QString::number(groupNumber);
        QString title = pick(random, kWords);
        for (int w = int(random.bounded(4u)); w >= 0; --w)
            title += QLatin1Char(' ') + pick(random, kWords);
        const quint32 irregular = random.bounded(100u);
        switch (i % 4) {
        case 0:
        case 1:
            // Live channels: most carry a guide id, some an empty one, a few no attributes at all.
            if (irregular < 3) {
                text += QStringLiteral("#EXTINF:-1,%1: %2 %3 FHD\n").arg(country, title, n);
            } else {
                text += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2: %3 %4 HD\" tvg-logo=\"http://logo."
                                       "example.invalid/%4.png\" group-title=\"%5\" tvg-chno=\"%4\" catchup=\"default\""
                                       " catchup-days=\"%6\",%2: %3 %4 HD ᴿᴬᵂ\n")
                            .arg(irregular < 20 ? QString() : QStringLiteral("ch%1.example").arg(n), country, title, n,
                                 group, QString::number(irregular % 8));
            }
            if (irregular % 5 == 0)
                text += QStringLiteral("#EXTVLCOPT:http-user-agent=Player/1.0\n#EXTVLCOPT:http-referrer=http://"
                                       "portal.example.invalid/\n");
            text += QStringLiteral("http://live.example.invalid:8080/live/user/pass/%1.ts\n").arg(n);
            break;
        case 2:
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"\" tvg-logo=\"http://img.example.invalid/m%1.jpg\" "
                                   "group-title=\"%2\",%3 - %4 (%5) [MULTI-SUB] %1\n"
                                   "http://vod.example.invalid/movie/user/pass/%1.mkv\n")
                        .arg(n, group, country, title, QString::number(1950 + irregular % 75));
            break;
        default:
            text += QStringLiteral("#EXTINF:-1 tvg-logo=\"http://img.example.invalid/s%1.jpg\" group-title=\"%2\","
                                   "%3 S%4 E%5\n")
                        .arg(n, group, title)
                        .arg(1 + i % 9, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 30, 2, 10, QLatin1Char('0'))
                    + QStringLiteral("http://vod.example.invalid/series/user/pass/") + n
                    + QStringLiteral(".mp4|User-Agent=Mozilla%2F5.0\n");
            break;
        }
        bytes += text.toUtf8();
    }
    return bytes;
}

// The baseline of the parse: the least a line reader does, taking every line out
// as a string of its own and looking at its first character. Answers the number
// of tag lines.
inline qsizetype readLines(const QString &text)
{
    qsizetype tags = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(from, end - from);
        if (line.startsWith(QLatin1Char('#')))
            ++tags;
        from = end + 1;
    }
    return tags;
}

} // namespace benchplaylist
