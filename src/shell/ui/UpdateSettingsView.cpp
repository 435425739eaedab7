#include "shell/ui/UpdateSettingsView.h"

#include "core/Tr.h"
#include "kit/GhostButton.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "shell/UpdateManager.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

UpdateSettingsView::UpdateSettingsView(UpdateManager& updates, QWidget* parent)
    : QWidget(parent), updates_(updates), toggle_(new QCheckBox(Vantrel::tr("Tự động kiểm tra cập nhật"), this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(toggle_, 0, Qt::AlignLeft);
    const auto addNote = [this, column](const QString& text) {
        auto* note = new TextLabel(text, textFont(TextStyle::caption), Theme::secondary, std::nullopt, this);
        note->setMaximumWidth(440);
        // In a row of its own, so the height it needs is taken at the width it gets (at
        // most 440), not at the column's.
        auto* noteRow = new QHBoxLayout();
        noteRow->setContentsMargins(0, 0, 0, 0);
        noteRow->addWidget(note, 1);
        noteRow->addStretch(0);
        column->addLayout(noteRow);
        return note;
    };
    note_ = addNote(Vantrel::tr("Vantrel chỉ dùng Internet để kiểm tra bản cập nhật mới. Tắt tuỳ chọn này, "
                                "ứng dụng sẽ không kết nối Internet."));
    // Without an updater the switch would promise checks that never run: it is disabled,
    // and this line says why in place of the note about the Internet.
    unavailable_ = addNote(Vantrel::tr("Bản Vantrel này không có nguồn cập nhật nên không bao giờ kiểm tra cập nhật."));
    check_ = new GhostButton(
        Vantrel::tr("Kiểm tra cập nhật…"), QStringLiteral("arrow.triangle.2.circlepath"),
        [this] { updates_.checkNow(); }, this);
    column->addWidget(check_, 0, Qt::AlignLeft);

    connect(toggle_, &QCheckBox::clicked, this, [this](bool on) { updates_.setAutoCheck(on); });
    connect(&updates_, &UpdateManager::changed, this, &UpdateSettingsView::reload);
    reload();
}

void UpdateSettingsView::reload() {
    const bool configured = updates_.configured();
    // Unchecked while it cannot check; the stored choice is kept for a build that can.
    toggle_->setChecked(configured && updates_.autoCheck());
    toggle_->setEnabled(configured);
    note_->setVisible(configured);
    unavailable_->setVisible(!configured);
    check_->setEnabled(configured);
}

}  // namespace vantrel
