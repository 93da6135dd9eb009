#pragma once
// The drawing area: a fixed-size picture that the window draws the working graph into,
// reporting its mouse events in pixel coordinates of the picture.

#include <QImage>
#include <QWidget>

namespace uz::app {

class GraphView : public QWidget {
  Q_OBJECT
 public:
  GraphView(int width, int height, QWidget* parent = nullptr);

  /// The picture; draw into it and call `update()` to show it.
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace uz::app
