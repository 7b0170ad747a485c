#pragma once
// Asks every widget under a window for its context menu, as a right click
// does, and reports the menus that came up (each closed again at once).
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>

inline QStringList contextMenusUnder(QWidget* window)
{
    QStringList shown;
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w))
            continue;
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                             (w->objectName().isEmpty() ? QString::number(reinterpret_cast<quintptr>(w), 16) : w->objectName());
        // Some widgets run their menu in a loop of its own: a zero timer
        // notes and closes it from inside; one shown without a loop is
        // found when the timer runs afterwards.
        bool checked = false;
        QTimer::singleShot(0, [&] {
            checked = true;
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown << name;
                popup->close();
            }
        });
        const QPoint centre = w->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, centre, w->mapToGlobal(centre));
        QCoreApplication::sendEvent(w, &e);
        while (!checked)
            QCoreApplication::processEvents();
    }
    return shown;
}
