/*
 * Turns signs, delays and rates into short number texts; three significant digits drop trailing
 * zeros, so a rate of 2 first reads "2" and then gains ".0".
 */
#include "player/ui/cards/playbacktexts.h"

#include <QChar>

namespace player::texts {

QString sign(int value)
{
    return value > 0 ? QStringLiteral("+") : QString();
}

QString seconds(int ms)
{
    if (ms % 1000 != 0)
        return QString::number(ms / 1000.0, 'f', 1);
    return QString::number(ms / 1000);
}

QString rate(float rate)
{
    QString text = QString::number(double(rate), 'g', 3);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text + QChar(0x00D7);
}

} // namespace player::texts
