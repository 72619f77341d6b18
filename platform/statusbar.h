#pragma once
// A status bar of panels, each a text; the last panel runs to the right edge.
#include <QStatusBar>
#include <QStringList>
#include <QVector>

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget *parent = nullptr);
    void SetPanels(const QVector<int> &widths, const QStringList &texts);
    int PanelCount() const { return static_cast<int>(texts_.size()); }
    QString PanelText(int index) const { return texts_.value(index); }
    // Repaints only when the text differs, so a fast clock costs nothing.
    void SetPanelText(int index, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<int> widths_;
    QStringList texts_;
};
