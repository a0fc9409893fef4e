#pragma once

// Makes the panels' images (the linked-value mark, the check mark) available under
// ":/tavikP/Resources/". This library is static, so its resources must be registered
// before first use; repeated calls do nothing.
void registerProfilePanelResources();
