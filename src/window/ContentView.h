#pragma once
#include <QWidget>

class AppModel;

// The main window's content.
class ContentView : public QWidget {
    Q_OBJECT
public:
    explicit ContentView(AppModel& model, QWidget* parent = nullptr);
};
