#pragma once

class Atelier;
class QWidget;

// "食材・素材の調達": the food and material window, modal.
void cmd_supply2_Click(Atelier& a, QWidget* window);
// "アトリエの状態": the status and settings window, modal.
void cmd_Status_Click(Atelier& a, QWidget* window);
