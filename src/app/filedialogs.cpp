/*
 * Each public call first asks answerForTest. In test mode that records a Request and returns the
 * next queued list, so no dialog opens; otherwise a QFileDialog is set up and run. The test state
 * is a function-local static without a lock.
 */
#include "filedialogs.h"

#include <QFileDialog>
#include <optional>

namespace {

struct TestState
{
    bool on = false;
    QList<QStringList> answers;
    QList<FileDialogs::Request> requests;
};

TestState& state()
{
    static TestState s;
    return s;
}

// In test mode: records the request and returns the prepared answer (nothing = cancel).
std::optional<QStringList> answerForTest(const FileDialogs::Request& request)
{
    if (!state().on)
        return std::nullopt;
    state().requests.append(request);
    // With no answer queued the result is an empty list, which each caller turns into its cancel
    // result; the optional is still filled, so the real dialog is skipped.
    return state().answers.isEmpty() ? QStringList() : state().answers.takeFirst();
}

QStringList runFileDialog(QFileDialog& dialog)
{
    // Any result but Accepted, such as closing the dialog, counts as a cancel and gives an empty
    // list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

QStringList FileDialogs::getOpenFileNames(QWidget* parent, const QString& filter)
{
    // Only the filter is recorded for an open request; the other fields stay empty.
    if (auto answer = answerForTest({ Kind::OpenFiles, QString(), QString(), QString(), filter, QString() }))
        return *answer;
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(filter);
    return runFileDialog(dialog);
}

QString FileDialogs::getOpenFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix)
{
    // value(0) gives an empty string when the queued answer is empty, which is the cancel result.
    if (auto answer = answerForTest({ Kind::OpenFile, QString(), QString(), QString(), filter, QString() }))
        return answer->value(0);
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    return runFileDialog(dialog).value(0);
}

QString FileDialogs::getExistingDirectory(QWidget* parent, const QString& title, const QString& acceptLabel,
                                          const QString& startFolder)
{
    // The start folder fills both directory and selection, as the real dialog below opens in it
    // and preselects it.
    if (auto answer = answerForTest({ Kind::Folder, title, startFolder, startFolder, QString(), acceptLabel }))
        return answer->value(0);
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    if (!startFolder.isEmpty()) {
        dialog.setDirectory(startFolder);
        dialog.selectFile(startFolder);
    }
    // With several folders picked the first one counts.
    return runFileDialog(dialog).value(0);
}

void FileDialogs::setTestMode(bool on)
{
    state().on = on;
}

void FileDialogs::setNextAnswer(const QStringList& answer)
{
    state().answers.append(answer);
}

QList<FileDialogs::Request> FileDialogs::requests()
{
    return state().requests;
}

// The test-mode flag stays as it is; only queued answers and recorded requests are dropped.
void FileDialogs::clear()
{
    state().answers.clear();
    state().requests.clear();
}
