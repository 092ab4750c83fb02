/*
 * Shows a window and waits for it to become active, failing the test on a timeout.
 */
#include "showactive.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}
