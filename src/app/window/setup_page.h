#pragma once

class QWidget;

namespace kyr {

// Builds the controls of the Setup page onto the page: the device settings in front of their
// frame figure, the Save button, the error total and the four reply boxes. Every control that
// code looks up carries its name as object name.
void BuildSetupPage(QWidget &page);

} // namespace kyr
