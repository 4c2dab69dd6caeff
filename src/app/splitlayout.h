#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace xui {

class Text;

// The two-panel body of the sign-in page. On the left a hero panel: a
// two-colour headline (the second line in the accent), a subtitle and feature
// rows with round accent badges. On the right a form panel of bounded width
// that centres one form widget and can pin a small widget to its bottom-right
// corner. Only the hero panel grows with the window. Re-colours itself on every
// appearance change.
class SplitLayout : public QWidget {
    Q_OBJECT

public:
    explicit SplitLayout(QWidget *parent = nullptr);

    // The lines are the program's own texts and go into rich text as they are.
    // An empty first line leaves the headline as it was.
    void setHero(const QString &firstLine, const QString &secondLine, const QString &subtitle);
    void addFeature(const QString &iconPath, const QString &title, const QString &text);
    // An index outside the rows is ignored.
    void updateFeature(int index, const QString &title, const QString &text);
    // Moves the widget into the form column, between its two stretches; null is ignored.
    void setFormWidget(QWidget *widget);
    // Pins the widget 18 px from the right and 24 px from the bottom of the form panel.
    void setCornerWidget(QWidget *widget);

    int featureCount() const { return int(m_features.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Feature {
        QLabel *badge = nullptr;
        Text *title = nullptr;
        Text *text = nullptr;
        QString iconPath;
    };

    void rebuildHeadline();
    void renderFeatureIcons();
    void placeCornerWidget();

    QWidget *m_formPanel = nullptr;
    // Guarded: the caller may delete it before it was ever reparented.
    QPointer<QWidget> m_cornerWidget;
    QWidget *m_heroColumn = nullptr;
    QVBoxLayout *m_heroColumnLayout = nullptr;
    QVBoxLayout *m_featuresLayout = nullptr;
    QLabel *m_headline = nullptr;
    Text *m_subtitle = nullptr;
    QWidget *m_formColumn = nullptr;
    QVBoxLayout *m_formColumnLayout = nullptr;
    QString m_headlineFirst;
    QString m_headlineSecond;
    QList<Feature> m_features;
};

} // namespace xui
