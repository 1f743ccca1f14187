#include "platform/Window.h"

#include <QApplication>

#include "platform/ButtonKeys.h"
#include "platform/FocusMark.h"
#include "platform/Layouts.h"
#include "platform/Rendering.h"
#include "platform/TextEditing.h"
#include "platform/ViewController.h"

namespace {
QPointer<Window>& keyWindow() {
  static QPointer<Window> window;
  return window;
}
}  // namespace

Window::Window() {
  setObjectName(QStringLiteral("window"));
  setWindowTitle(QApplication::applicationName());
  resize(kWidth, kHeight);
  Rendering::prepareTopLevel(this);
  applyLayoutDirection();
  keyWindow() = this;
  TextEditing::endOnEscapeOrPressOutside();
  FocusMark::ringButtons();
  ButtonKeys::pressOnReturn();
}

Window::~Window() {
  if (keyWindow() == this) keyWindow() = nullptr;
}

Window* Window::key() { return keyWindow(); }

ViewController* Window::rootViewController() const { return root_; }

void Window::applyLayoutDirection() {
  QApplication::setLayoutDirection(Layouts::isLeftToRight() ? Qt::LeftToRight : Qt::RightToLeft);
}

void Window::setRootViewController(ViewController* root) {
  if (root == root_) return;
  if (root_) {
    root_->disappear();
    root_->hide();
    root_->deleteLater();
  }
  root_ = root;
  if (!root) return;
  root->setParent(this);
  root->setGeometry(rect());
  root->loadViewIfNeeded();
  root->show();
  root->lower();
  if (isVisible()) {
    root->beginAppearance(false);
    root->endAppearance(false);
  }
}

void Window::makeKeyAndVisible() {
  keyWindow() = this;
  show();
}

ViewController* Window::visibleViewController() const { return root_ ? root_->visibleViewController() : nullptr; }

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (root_ && !root_->isAppeared()) {
    root_->beginAppearance(false);
    root_->endAppearance(false);
  }
  // Unless a screen gave the focus to one of its controls, the window keeps it: activated with no focus, Qt would
  // hand it to the first control, and a text field there would start editing on its own.
  if (!focusWidget()) setFocus(Qt::OtherFocusReason);
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (root_) root_->setGeometry(rect());
}
