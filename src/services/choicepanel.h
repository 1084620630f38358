#pragma once

#include <QFrame>

// A clickable like/dislike panel with a centred caption. Whether it is chosen shows only in its
// look: chosen panels take the highlight colours and a lowered bevel.
class ChoicePanel : public QFrame
{
    Q_OBJECT

public:
    ChoicePanel(const QString& caption, QWidget* parent);

    QString caption() const { return m_caption; }
    void setChosen(bool chosen);
    // Chosen means: coloured other than the button face.
    bool isChosen() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_caption;
    bool m_pressed = false;
};
