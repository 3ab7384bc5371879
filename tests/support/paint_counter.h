#pragma once
// Counts the paint events of the widget it is made for, which owns it.
#include <QEvent>
#include <QObject>

namespace testsupport {

class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QObject* watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace testsupport
