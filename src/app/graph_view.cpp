/*
 * Keeps the picture in an off-screen image and copies it to the widget on each paint; the fixed
 * size makes widget and picture coordinates the same.
 */
#include "app/graph_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace uz::app {

GraphView::GraphView(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
  // A new QImage has undefined pixels until it is filled.
  image_.fill(Qt::white);
  setFixedSize(width, height);
  // Without tracking, moves would arrive only while a button is held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void GraphView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseDown(event->button(), p.x(), p.y());
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(p.x(), p.y());
}

void GraphView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(event->button(), p.x(), p.y());
}

}  // namespace uz::app
