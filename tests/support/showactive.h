// Showing a window the way the desktop does when the user opens it.
#pragma once

class QWidget;

// Shows `window` and gives it the keyboard, as the desktop would.
void ShowActive(QWidget& window);
