#include "window/ContentView.h"

#include "shell/AppModel.h"

#include <QLabel>
#include <QVBoxLayout>

ContentView::ContentView(AppModel& model, QWidget* parent) : QWidget(parent) {
    Q_UNUSED(model);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vantrel"), this), 0, Qt::AlignCenter);
}
