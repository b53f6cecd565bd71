// The same QApplication main as the widget tests, on the offscreen platform.
#include "../widgets/main.cpp"
