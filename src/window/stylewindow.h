#pragma once

#include "stamp/watermarksettings.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QScrollArea;
class QToolButton;

// The "Watermark Style" window: colours, opacity, box, outline, margin, size in percent, the nine
// positions and the logo. Non-modal; every change is announced at once so the preview follows.
class StyleWindow : public QDialog
{
    Q_OBJECT

public:
    explicit StyleWindow(QWidget* parent = nullptr);

    // The look shown (the members WatermarkStyle copies) and the position of the grid.
    WatermarkSettings look() const;
    void setLook(const WatermarkSettings& look);
    int position() const;
    void setPosition(int position);

Q_SIGNALS:
    // Any value of the look changed, by the user or by Reset.
    void lookChanged();
    void positionChanged(int position);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QScrollArea* m_scroll = nullptr;
    bool m_sized = false;
    QLineEdit* colorEdit(const char* name);
    QSpinBox* percentBox(const char* name);
    void chooseColor(QLineEdit* edit);
    void chooseLogo();
    void reset();
    void changed();
    void updateEnabled();

    bool m_updating = false;
    QRadioButton* m_sizePixels;
    QRadioButton* m_sizePercent;
    QDoubleSpinBox* m_sizePercentValue;
    QLineEdit* m_textColor;
    QSpinBox* m_textOpacity;
    QSpinBox* m_outlineWidth;
    QLineEdit* m_outlineColor;
    QCheckBox* m_box;
    QLineEdit* m_boxColor;
    QSpinBox* m_boxOpacity;
    QSpinBox* m_boxPadding;
    QSpinBox* m_margin;
    QButtonGroup* m_grid;
    QLineEdit* m_logoFile;
    QDoubleSpinBox* m_logoSize;
    QSpinBox* m_logoOpacity;
    QCheckBox* m_logoAlone;
    QComboBox* m_motion;
    QDoubleSpinBox* m_motionSpeed;
    QDoubleSpinBox* m_jumpSeconds;
    QSpinBox* m_motionSeed;
    // Times as typed (seconds or hh:mm:ss); empty for none.
    QLineEdit* m_showFrom;
    QLineEdit* m_showUntil;
    QLineEdit* m_showEvery;
    QLineEdit* m_showFor;
    QDoubleSpinBox* m_fade;
};
