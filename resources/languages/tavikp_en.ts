<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 and %2 cannot be printed together. Please choose another material for one of the cartridges.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>Printing %1 together with %2 is difficult and may fail. Slicing goes on.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>The settings file could not be read and has been kept as "%1". The program starts with its default settings.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>The printer model "%1" is incomplete: its machine settings file is missing. Please choose the printer model again.</translation>
    </message>
    <message>
        <source>MainMsgR</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Replication Print Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Fast Speed - Low Quality print</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal Speed - Normal Quality print</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silent Speed - Normal Quality print</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Slow Speed - High Quality print</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>Switch to the easy mode? Every cartridge gets the easy preset of its material.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>Switch to the advanced mode? Your last advanced profiles are loaded.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>The settings mode has been changed.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>Reset the profile of every cartridge to its original values?</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>The profiles have been reset.</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>This profile cannot be used for this cartridge: it is not a profile file, or its material cannot be chosen on this printer model.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>The profile has been imported.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Export profile</translation>
    </message>
    <message>
        <source>MainMsg_ExportFailed</source>
        <translation>The profile could not be written there. Choose another folder or file name.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>The profile has been exported.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Layer&lt;br/&gt;Color</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Open 3D model</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>Save 3D model as</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>"%1" could not be loaded: %2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>The model is larger than 500 mm. It will be scaled down to fit the printable area.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>The model is smaller than 5 mm. Was it drawn in inches? Choose Yes to enlarge it 25.4 times.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>There is no model to save.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>A model lies outside the printable area. Move it inside first.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>The model has been saved.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>The model could not be saved. The files already on disk are unchanged.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Load a model first.</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>The file %1 could not be read. The profiles were left as they were.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>The printer file %1 does not give a usable number of cartridges. The profiles were left as they were.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>The profile could not be written to %1.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>File Loading..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Post Processing..</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>Slicing..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Generating polygons..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Generating Inset..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Generating Skin..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>The settings name a cartridge that this printer does not have. Choose one of the printer's cartridges for the models, the support and the adhesion, then slice again.</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>The model, its skirt, brim or raft, or the wipe tower reaches beyond the build plate. Move the models towards the middle of the plate or make the adhesion smaller, then slice again.</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>The model, with its raft, is taller than this printer can print. Scale the model down or lay it on a lower side, then slice again.</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>The models are wider or deeper than the build plate. Scale them down or slice fewer of them at a time, then slice again.</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>Nothing of the models would be printed: their walls are thinner than one line, or their surface is open so that no layer encloses anything. Repair the model, make it thicker or choose a thinner line, then slice again.</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>There is not enough memory to slice these models. Close other programs, or slice fewer or smaller models, then slice again.</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Generating GCode..</source>
        <translation>Generating GCode..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>The G-code file could not be written in the data folder. Check that the disk has free space and that the data folder can be written, then slice again.</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>the current settings</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>The setting %1 in %2 is %3, outside the range %4 to %5 written beside it. Slicing stopped.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>The setting %1 in %2 is %3, which is no finite number. Slicing stopped.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>The setting %1 in %2 is %3; no setting may exceed %4 in size. Slicing stopped.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>The setting %1 in %2 is %3; it must be at least %4. Slicing stopped.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>The setting %1 in %2 is %3; it must be greater than %4. Slicing stopped.</translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Find printer by IP address</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Add My Printer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Cartridge information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Custom Profile List</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start / End G-code</source>
        <translation>Start / End G-code</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Selected model will be copied.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>My Printers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimize Print Direction</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Setting</source>
        <translation>Printer Setting</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>Advance Mode</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 needs OpenGL 2.1 or newer, and this computer offers an older version. The 3D view may not work.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Model Loading..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Select Cartridge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Import Profile</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Export Profile</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>All Cartridge</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>SelectModelDialog</source>
        <translation>SelectModelDialog</translation>
    </message>
    <message>
        <source>Select your printer model.</source>
        <translation>Select your printer model.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Mouse Control / Shortcut Key</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Move to center</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Multiply object</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Merge objects</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Split objects</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Delete all objects</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Reload all objects</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Delete all supports</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Reset all supports</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>The model cannot be fitted to the printable volume with the current settings.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Overhang</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Display Overhang</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>The version could not be checked. Check the network connection and try again.</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tavikPClass</name>
    <message>
        <source>Open 3D model</source>
        <translation>Open 3D model</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isometric</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Normal Viewer</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Edit Support</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Layer Viewer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Show travel path</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Size of the support brush</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Change the cartridge or pause the print from chosen layers on</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperature Unit</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Load Model</source>
        <translation>Load Model</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Save G-code</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Printer Settings</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start / End G-code</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>My Printers</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Add Network Printer</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Find printer by IP address</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>Load G-code</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Add Local Printer</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Web Monitoring</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Thickness / Overhang</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimize Print Direction</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Online FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Save Model</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Replication Print</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Cartridge Information</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Custom Profile</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Import Profile</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Export Profile</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Reset Profile</translation>
    </message>
</context>
</TS>
