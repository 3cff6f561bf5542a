#pragma once

#include <QDateEdit>

namespace yq {

// A date picker that can show no date: "no date chosen yet" until the user
// picks one from its calendar (or a date is set). It keeps a date all the
// while, which the calendar opens on.
class BlankDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit BlankDateEdit(QWidget* parent = nullptr);

    bool isBlank() const { return m_blank; }
    void setBlank(bool blank);

protected:
    QString textFromDateTime(const QDateTime& dt) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_blank = false;
};

} // namespace yq
