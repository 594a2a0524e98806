#pragma once

class Atelier;

// "食材・素材の調達": the food and material window, modal.
void cmd_supply2_Click(Atelier& a);
// "アトリエの状態": the status and settings window, modal.
void cmd_Status_Click(Atelier& a);
