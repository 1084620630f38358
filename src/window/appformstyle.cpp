// The main window's side of the Watermark Style window.
#include "stamp/watermarkstyle.h"
#include "window/appform.h"
#include "window/previewwindow.h"
#include "window/spinedit.h"
#include "window/stylewindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <array>

void TAppForm::createStyleControls()
{
    m_look = WatermarkStyle::load();

    WatermarkStyle1 = new QAction(tr("Watermark &Style..."), this);
    WatermarkStyle1->setObjectName(QStringLiteral("WatermarkStyle1"));
    connect(WatermarkStyle1, &QAction::triggered, this, &TAppForm::WatermarkStyle1Click);
    View1->insertAction(ShowLog1, WatermarkStyle1);

    // At the end of the "Watermark Text:" line, above the text and font it styles; the laid-out
    // controls keep their places.
    StyleButton = new QToolButton(Panel4);
    StyleButton->setObjectName(QStringLiteral("StyleButton"));
    StyleButton->setText(tr("St&yle..."));
    StyleButton->setToolTip(tr("Watermark Style: colours, box, outline, positions and a logo"));
    StyleButton->setAccessibleName(tr("Watermark Style"));
    // In the tab order between the list and the text it styles, where it stands on the screen.
    StyleButton->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(ListView1, StyleButton);
    QWidget::setTabOrder(StyleButton, Edit2);
    const int width = qMax(StyleButton->sizeHint().width(), 56);
    StyleButton->setGeometry(217 - width, 5, width, 22);
    StyleButton->raise();
    connect(StyleButton, &QToolButton::clicked, this, &TAppForm::WatermarkStyle1Click);

    for (int i = 0; i < 4; ++i) {
        QRadioButton* corner = std::array { RadioButton1, RadioButton2, RadioButton3, RadioButton4 }[i];
        connect(corner, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            m_otherPosition = 0;
            if (m_styleWindow)
                m_styleWindow->setPosition(i + 1);
        });
    }
    SpinEdit1->setEnabled(!m_look.sizeInPercent);
}

void TAppForm::WatermarkStyle1Click()
{
    if (!m_styleWindow) {
        m_styleWindow = new StyleWindow(this);
        m_styleWindow->setLook(m_look);
        connect(m_styleWindow, &StyleWindow::lookChanged, this, &TAppForm::onLookChanged);
        connect(m_styleWindow, &StyleWindow::positionChanged, this, &TAppForm::setStampPosition);
    }
    m_styleWindow->setPosition(currentSettings().corner);
    m_styleWindow->show();
    m_styleWindow->raise();
    m_styleWindow->activateWindow();
}

void TAppForm::setStampPosition(int position)
{
    QRadioButton* corners[] = { RadioButton1, RadioButton2, RadioButton3, RadioButton4 };
    if (position >= 1 && position <= 4) {
        corners[position - 1]->setChecked(true); // announces itself to the preview
        return;
    }
    // A middle or the centre: none of the corner buttons stands for it.
    m_otherPosition = position;
    for (QRadioButton* corner : corners) {
        corner->setAutoExclusive(false);
        corner->setChecked(false);
        corner->setAutoExclusive(true);
    }
    updatePreview();
}

void TAppForm::onLookChanged()
{
    WatermarkStyle::copyLook(m_styleWindow->look(), &m_look);
    WatermarkStyle::save(m_look);
    SpinEdit1->setEnabled(!m_look.sizeInPercent);
    SpinEdit1->setToolTip(m_look.sizeInPercent ? tr("The size follows the picture (Watermark Style)") : QString());
    updatePreview();
}
