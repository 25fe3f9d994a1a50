// A window on the screen as a person first meets it: shown and exposed;
// false when it never appears.
#pragma once

#include <QTest>
#include <QWidget>

inline bool ShowAndExpose(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
