#pragma once

#include <QPointF>
#include <Qt>

class QWidget;

// What a user's hand does to a widget, delivered as the window system would: positions in the widget's
// coordinates.
void tapAt(QWidget* widget, QPointF at);
// Press at one place, move in a few steps, release at another.
void dragFrom(QWidget* widget, QPointF from, QPointF to);
// A finger's stroke: touch down, move, lift.
void touchStroke(QWidget* widget, QPointF from, QPointF to);
// Mouse wheel notches; positive turns away from the user (up).
void wheelNotches(QWidget* widget, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed and let go, delivered where the window system delivers it: to the focus widget (else the active
// window), passing up to its parents when it ignores the key.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
