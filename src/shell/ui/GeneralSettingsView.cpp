#include "shell/ui/GeneralSettingsView.h"

#include "core/Settings.h"
#include "core/Tr.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "platform/files/Defaults.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"
#include "shell/UpdateManager.h"
#include "shell/ui/UpdateSettingsView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace vantrel {

namespace {
// A hairline across the tab, in the theme's line colour.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::line.resolve(this)); }
};

QWidget* divider(QWidget* parent) { return new Divider(parent); }

// Two radio buttons for a setting that is true or false; `trueFirst` orders them.
QWidget* radioPair(QButtonGroup* group, const QString& falseText, const QString& trueText, bool trueFirst,
                   QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* no = new QRadioButton(falseText, box);
    auto* yes = new QRadioButton(trueText, box);
    group->addButton(no, 0);
    group->addButton(yes, 1);
    column->addWidget(trueFirst ? yes : no);
    column->addWidget(trueFirst ? no : yes);
    return box;
}

// A picker that changes only on a deliberate choice from its list: the wheel scrolls
// the page it is on, and the keys that would step through the rows open the list.
class ChoicePicker : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape: QComboBox::keyPressEvent(event); return;
        default:
            if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) {
                event->ignore();
                return;
            }
            showPopup();
        }
    }
};
}  // namespace

GeneralSettingsView::GeneralSettingsView(QWidget* parent)
    : QWidget(parent), mode_(new QButtonGroup(this)), map_(new QButtonGroup(this)), language_(new ChoicePicker(this)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    // Labels on the left, their controls beside them; notes and dividers span both. A grid
    // gives the wrapping notes the height their width needs.
    auto* form = new QGridLayout();
    form->setColumnStretch(1, 1);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    outer->addLayout(form);
    outer->addStretch(1);
    int row = 0;
    auto labelled = [&](const QString& label, QWidget* field) {
        auto* l = new TextLabel(label, textFont(TextStyle::body), std::nullopt, std::nullopt, this);
        form->addWidget(l, row, 0, Qt::AlignRight | Qt::AlignTop);
        form->addWidget(field, row++, 1);
    };
    auto spanning = [&](QWidget* w) { form->addWidget(w, row++, 0, 1, 2); };

    labelled(Vantrel::tr("Chế độ:"), radioPair(mode_, Vantrel::tr("Đơn giản"), Vantrel::tr("Chuyên sâu"), false, this));
    spanning(new TextLabel(Vantrel::tr("Đơn giản: không tự quét khi mở app. Chuyên sâu: quét toàn bộ lần đầu và "
                                       "hiện đủ công cụ."),
                           textFont(TextStyle::caption), Theme::secondary, std::nullopt, this));
    spanning(divider(this));
    labelled(Vantrel::tr("Bản đồ dung lượng:"),
             radioPair(map_, Vantrel::tr("Biểu đồ vòng"), Vantrel::tr("Dạng ô (treemap)"), true, this));
    spanning(divider(this));

    language_->addItem(Vantrel::tr("Theo hệ thống"), QString());
    for (const AppLanguage& l : appLanguages()) language_->addItem(l.nativeName, l.code);
    language_->setMaximumWidth(320);
    labelled(Vantrel::tr("Ngôn ngữ:"), language_);
    pending_ = new TextLabel(Vantrel::tr("Ngôn ngữ đã chọn sẽ áp dụng khi mở lại Vantrel."),
                             textFont(TextStyle::caption), Theme::lightBlue, QStringLiteral("arrow.clockwise"), this);
    spanning(pending_);
    spanning(divider(this));
    spanning(new UpdateSettingsView(UpdateManager::shared(), this));

    connect(mode_, &QButtonGroup::idClicked, this,
            [](int id) { platform::Defaults::shared().setValue(settings::advancedMode.name, id == 1); });
    connect(map_, &QButtonGroup::idClicked, this,
            [](int id) { platform::Defaults::shared().setValue(settings::mapTreemap.name, id == 1); });
    // Only a row chosen from the list counts; moving the picker to show a choice made
    // elsewhere asks nothing.
    connect(language_, &QComboBox::activated, this, [this] {
        if (!reloading_) languagePicked();
    });
    connect(&platform::Defaults::shared(), &platform::Defaults::changed, this, &GeneralSettingsView::reload);
    connect(&LanguageState::shared(), &LanguageState::changed, this, &GeneralSettingsView::reload);
    reload();
}

bool GeneralSettingsView::showsPendingNote() const { return !pending_->isHidden(); }

void GeneralSettingsView::reload() {
    reloading_ = true;
    mode_->button(settings::boolean(settings::advancedMode) ? 1 : 0)->setChecked(true);
    map_->button(settings::boolean(settings::mapTreemap) ? 1 : 0)->setChecked(true);
    const int index = language_->findData(chosenLanguage().value_or(QString()));
    // A stored code outside the table shows no row selected.
    language_->setCurrentIndex(index);
    pending_->setVisible(LanguageState::shared().pending());
    reloading_ = false;
}

void GeneralSettingsView::languagePicked() {
    const QString v = language_->currentData().toString();
    const auto chosen = chosenLanguage();
    if ((v.isEmpty() && !chosen) || (chosen && v == *chosen)) return;
    setLanguage(v.isEmpty() ? std::nullopt : std::optional<QString>(v));
    // The question opens from a queued call: once the picker's list has closed.
    LanguageState::shared().offerRelaunch();
}

}  // namespace vantrel
