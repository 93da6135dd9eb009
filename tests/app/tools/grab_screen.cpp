// Saves a picture of the whole X screen: uzlovik_grab_screen OUT.png (DISPLAY must be set).
// Used to look at the real window running under a virtual display.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "could not grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
