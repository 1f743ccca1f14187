// Opening the pickers of a single-choice and a multiple-choice field over 10,000 values: from the tap on the field to
// the picker shown on top, laid out and drawn once.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "SiteDocs.h"
#include "Wait.h"
#include "fields/CVCheckBox.h"
#include "fields/CVSelectValue.h"
#include "fields/FieldsScreens.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace {

constexpr int kValues = 10000;

Json fieldOf(const char* type) {
  std::string values;
  for (int i = 0; i < kValues; ++i) values += (i ? "," : "") + std::string("مقدار ") + std::to_string(i);
  return {{"field_name", "cp_many"},
          {"field_label", "بسیار"},
          {"field_type", type},
          {"field_values", values},
          {"field_req", "1"}};
}

// A form screen holding one field view, in a shown window.
struct Form {
  Window window;
  ViewController* host = new ViewController();
  NavigationController* nav = new NavigationController(host);
  Form() {
    UserDefaults::standard().clear();
    sitedocs::storeSettings(sitedocs::settings());
    registerFieldsScreens(Storyboard::main());
    new QVBoxLayout(host);
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
  }
};

// Taps the field and times the picker's arrival; the way back is not timed.
template <class View>
void openPicker(benchmark::State& state, const char* type, void (View::*tap)(),
                const std::function<void(View*)>& chooseBefore = {}) {
  Form form;
  auto* view = new View(form.host);
  form.host->layout()->addWidget(view);
  view->setup(fieldOf(type));
  if (chooseBefore) chooseBefore(view);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    (view->*tap)();
    ViewController* picker = form.nav->topViewController();
    picker->grab();  // laid out and drawn
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    if (picker == form.host) state.SkipWithError("no picker opened");
    form.nav->popViewController(false);
    flushDeletes();
  }
}

void BM_OpenSingleChoicePicker(benchmark::State& state) {
  openPicker<CVSelectValue>(state, "drop-down", &CVSelectValue::clickSelect);
}
BENCHMARK(BM_OpenSingleChoicePicker)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenMultipleChoicePicker(benchmark::State& state) {
  openPicker<CVCheckBox>(state, "checkbox", &CVCheckBox::clickCheckBox);
}
BENCHMARK(BM_OpenMultipleChoicePicker)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every tenth value chosen already: the picker opens with those rows marked.
void BM_OpenMultipleChoicePickerWithAThousandChosen(benchmark::State& state) {
  openPicker<CVCheckBox>(state, "checkbox", &CVCheckBox::clickCheckBox, [](CVCheckBox* view) {
    for (int i = 0; i < kValues; i += 10) view->add2Selected(QStringLiteral("مقدار %1").arg(i));
  });
}
BENCHMARK(BM_OpenMultipleChoicePickerWithAThousandChosen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
