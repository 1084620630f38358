#pragma once

#include "engine/recipients.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTableWidget;

// The "Recipients" window: imports a recipients list (CSV), edits its values, and hands the list
// back; each file of the batch is then stamped once per recipient. An empty list means one copy.
class RecipientsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RecipientsWindow(QWidget* parent = nullptr);

    void setList(const Recipients& list, const QString& file);
    // The list as edited; recipients whose values are all empty are left out.
    Recipients list() const;
    // The file the list was imported from and is saved to; empty for none.
    QString file() const { return m_file; }
    // "Hidden trace mark in every copy": each recipient's copy carries a mark that names them.
    void setTraceMark(bool on);
    bool traceMark() const;
    // The visible text and the output format of the batch, which decide whether traced copies are
    // assembled from two encodes or each encoded; the window says which.
    void setStamp(const QString& text, const QString& formatText);

    // Reads a CSV file into the table; a file that is no usable list is refused with its reason.
    bool importFile(const QString& path);

    // The last list the user kept, remembered between runs; saved back to its file.
    static QString lastFile();
    static void rememberFile(const QString& path);
    static bool lastTraceMark();
    static void rememberTraceMark(bool on);

private:
    void chooseFile();
    void addRecipient();
    void removeRecipients();
    void clearList();
    void showSummary();
    void showCopyWay();

    QString m_file;
    QStringList m_names;
    QLabel* m_summary;
    QTableWidget* m_table;
    QCheckBox* m_trace;
    QLabel* m_copyWay = nullptr;
    QString m_text;
    QString m_formatText;
};
