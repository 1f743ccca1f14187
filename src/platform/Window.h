#pragma once

#include <QPointer>
#include <QWidget>

class ViewController;

// The application window: phone-sized, holding one root screen, laid out right to left unless the
// selected language reads left to right. Text editing in it ends on Escape or a press outside the field.
class Window : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 390;
  static constexpr int kHeight = 844;

  Window();
  ~Window() override;

  // The window made last and still alive, or nullptr.
  static Window* key();

  ViewController* rootViewController() const;
  // Replaces the root screen; the one before it is destroyed.
  void setRootViewController(ViewController* root);
  void makeKeyAndVisible();

  // The screen the user sees: through presented screens, tabs and navigation stacks.
  ViewController* visibleViewController() const;

  // Sets the application's layout direction from the selected language.
  static void applyLayoutDirection();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<ViewController> root_;
};
