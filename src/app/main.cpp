#include <QApplication>

#include "logger/logger.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OMBRIX_VERSION));

    logger::init();
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("starting");
    logger::shutdown();
    return 0;
}
