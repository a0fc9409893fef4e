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
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>The G-code file could not be written (%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>The file already on disk keeps its earlier content.</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>The earlier content of this file could not be put back (%2):
%1
A copy of it is kept as:
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>There is no sliced G-code to save. Please slice the models again, then save.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>The G-code file %1 could not be read. Nothing was changed.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>The file %1 holds no G-code moves to show. Nothing was changed.</translation>
    </message>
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
        <source>MainMsg_SettingsNotWritable</source>
        <translation>The settings file %1 cannot be written, so no choice made in the program could be kept. Please make that path a writable file (or remove what stands there) and start the program again.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>The printer model "%1" is incomplete: its machine settings file is missing. Please choose the printer model again.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>The printer model "%1" is incomplete: its list of printers (list.ini) is missing or empty. Please choose the printer model again.</translation>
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
        <source>MainMsg_ResetFailed</source>
        <translation>The profiles could not be reset; they are unchanged.</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>The profiles of the printer model %1 could not be loaded. The printer model %2 stays in use.</translation>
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
        <translation>The model could not be saved. This file could not be written (%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>These files already exist:
%1
Do you want to replace them?</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Load a model first.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>Please open a model file before printing.</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>This G-code file was not made for the %1. Please slice the model for this printer.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>No printer is chosen. Please choose a printer in the printer list.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>The printer's web page is only available for network printers.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>The printer %1 (%2) does not answer. Please check that it is switched on and connected to the network.</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>The address %2 of the printer %1 cannot be used: each part must be a number from 0 to 255 without leading zeros. Please remove the printer from the printer list and add it again with its address.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>The USB printer was not found. Please check that it is connected and switched on.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>The printer is of another model than the one chosen. Please choose its model before printing.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>Replication printing needs the same material in both cartridges.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>This G-code file needs another material than the %1 in the printer's cartridge. Please change the cartridge.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>A cartridge the print needs was not detected. Please insert it and try again.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>The material in a cartridge differs from the material of the print settings. Please change the cartridge or the settings.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>The build plate is empty and clean.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>The printer cannot take a job in its present state. Please check the printer.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>The printer is not ready to print. Please check the printer.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>The printer does not answer. Please check that it is switched on and connected to the network, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>The printer needs bed levelling before it can print. Please level the bed on the printer.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>The printer needs nozzle calibration before it can print. Please calibrate the nozzles on the printer.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>This computer is not connected to a network.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>A print job is being sent. Please wait until it has finished.</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>Checking the printer...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>The G-code file has been saved.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Please select a model first.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Some walls of the model are thinner than the nozzle can print. They may be missing or weak in the print.</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>The model has overhangs that may print poorly without support. Consider turning support on.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>Do not show this warning again</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>The raft path is very short, so the raft may not stick to the build plate. Consider a brim or a larger raft margin.</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>E-mail notices and the web camera are not available for a print from a saved G-code file.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>Do you want to save the G-code file?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>hr</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Save G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Open G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>The files already on disk are unchanged.</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 is not a profile file: it gives none of a profile's settings. The profile in use was kept.</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>The profile %1 was not imported: its setting %2 is %3, which no print can use. The profile in use was kept.</translation>
    </message>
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
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>The file %1 gives no end code. A job made without it would leave the heaters and motors on, so the printer model was not loaded.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>The file %1 holds the line &quot;%2&quot;, which a printer cannot run as it is meant: a command that moves the head, sets a position or a temperature lacks a number. The printer model was not loaded.</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>The file %1 holds a line longer than %2 characters, far more than any G-code line needs: &quot;%3&quot;. The printer model was not loaded.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>The setting %2 in %1 is longer than %3 characters, far more than any setting needs. The file was not read.</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>The profile %1 gives no value for %2, which have no built-in defaults. The profiles were left as they were.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>The printer model name %1 is no folder name of the installed printer models. The profiles were left as they were.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>The profile could not be written (%2):
%1</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>the links lead in a circle or too far</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>the file is too large for this disk</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>the name is a link that another user made in a shared folder; it is not followed</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>the file is in use: another save is writing it</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>another file of this save leads to the same file</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>the name belongs to a special file (such as a pipe), not to an ordinary file</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>another program holds the file locked (it may be reading or writing it)</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>the file you were asked about is no longer under this name: save again to be asked about what is there now</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>the file was changed after you were asked about it: save again to be asked about it as it is now</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>These files had already been replaced with the new ones:
%1
The other files keep their earlier content.</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>another program put a file under this name after the save began: save again to be asked whether to replace it</translation>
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
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>a line is longer than %1 bytes, the most this program reads</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>coordinate (%1, %2, %3) is not a number or lies beyond %4 mm</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>no file given</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1 is not an STL, PLY, OBJ or AMF file</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>not enough memory to read %1</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>loading cancelled</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>the file holds no triangles</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>the AMF text is larger than %1, the most this program reads</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>the zip archive holds no model file</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1 is neither AMF text nor a readable zip archive</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>the zip archive is damaged</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>%1 in the zip archive is encrypted</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>%1 in the zip archive cannot be unpacked (method %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>%1 in the zip archive unpacks to more than %2, the most this program reads</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>%1 in the zip archive is damaged (error %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>%1 in the zip archive is damaged (checksum)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>the AMF text nests its elements deeper than %1 levels</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>AMF object %1 holds no triangles</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>the AMF text is not well-formed XML (line %1, column %2)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>not enough memory to parse the AMF text</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>the AMF text holds no object</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>AMF object %1: triangle %2 names vertex %3, but the object has %4 vertices</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>AMF object %1: triangle %2 names vertex that is no number, but the object has %3 vertices</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>line %1: face corner %2 names no point (there are %3)</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>PLY header has no end_header line</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>PLY file has no vertex or no face element</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>PLY element %1 has a negative count</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>PLY property %1 has a type this reader does not know</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>PLY vertex or face element without properties</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>PLY header announces %1 vertices and %2 faces, more than the file holds</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>PLY data ends before all announced elements are read</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>PLY list of %1 entries</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>face %1 refers to vertex %2, but there are %3</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>PLY data ends after %1 of %2 %3 lines</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>PLY vertex %1 has %2 values, fewer than its %3 properties</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>PLY face %1 names fewer than its %2 corners</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>too short for a binary STL (%1 bytes)</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>binary STL ends after %1 of the %2 triangles its header announces</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>reading %1 stopped after %2 of its %3 bytes</translation>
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
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>The models lie on the build plate, but with %1, what is printed around them reaches beyond the plate. Change that setting or move the models towards the middle of the plate, then slice again.</translation>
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
        <translation>The setting %1 in %2 is %3, outside the range %4 to %5 written beside it.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>The setting %1 in %2 is %3, which is no finite number.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>The setting %1 in %2 is %3; no setting may exceed %4 in size.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>The setting %1 in %2 is %3; it must be at least %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>No editor shows this setting: correct it in that file, or import a profile that gives a usable value.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>Mend it in the advanced settings of cartridge %1.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>Correct it in that file, or pass a profile with a usable value.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>The setting %1 in %2 is %3; it must be greater than %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>The setting %1 in %2 is written as &quot;%3&quot;, which is no number.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>The setting %1 in %2 is %3; it must be at most %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>The setting %1 in %2 is %3; it must be at most %4, the value of %5.</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>Slicing stopped.</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>The support editor was not opened.</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>The Layer Color panel was not opened.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>The setting %1 in %2 is %3, which is none of its choices: %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>The setting %1 in %2 is written as &quot;%3&quot;; it must be a whole number.</translation>
    </message>
    <message>
        <source>ProfileMsg_ChoiceSeparator</source>
        <translation>, </translation>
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
    <message>
        <source>Enter printer IP address</source>
        <translation>Enter printer IP address</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Please fill in all four parts of the IP address.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Each part of the IP address must be a number from 0 to 255.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>A part of the IP address must not begin with 0 unless it is 0 itself: write 13, not 013.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>No printer answers at this IP address. Check the address and that the printer is switched on.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>The device at this IP address is not a supported 3D printer.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>This computer is not connected to a network.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>Asking the printer at %1...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>The printer at this IP address does not answer. Check that it is switched on and ready, then try again.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 has no settings for this printer model yet. Do you want to open the download page for the latest version?</translation>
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
    <message>
        <source>Printer Name</source>
        <translation>Printer Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Find printer by IP address</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Please choose a printer from the list.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>This computer is not connected to a network.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>No printer was found.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 has no settings for this printer model yet. Do you want to open the download page for the latest version?</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Cartridge information</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Use custom color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Custom Profile List</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Select the profile to edit.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Select only one profile to edit.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>The profile file could not be deleted:</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>The custom profile list could not be read. It is left unchanged:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>The custom profile list could not be saved:</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>The profile file cannot be found or read:</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start / End G-code</source>
        <translation>Start / End G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>Start G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>End G-code</translation>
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
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1 is developed by %2.</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016-2026 %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Move to center</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Reset Position</translation>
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
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printer Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Add network printer</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Add local printer</translation>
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
        <source>MyPrintersMsgA</source>
        <translation>This printer is already in your list.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>Please choose a printer.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>Your printer list could not be read. It has been kept as %1, and a new list has been saved.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>The printer %1 (%2) in your printer list could not be read and is left out; saving the list removes it. Your other printers are listed as before.</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>This printer cannot be added: the printer list cannot hold the address or model it reports.</translation>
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
    <message>
        <source>Quick Print Profile</source>
        <translation>Quick Print Profile</translation>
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
        <source>fast_mode_tooltip</source>
        <translation>Thicker layers and higher speeds: the print is done sooner, with visible layer lines.</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>Balanced layers and speeds for everyday prints.</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>Lower speeds and quieter fans for printing near people.</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>Thin layers at low speed for fine detail; the print takes longer.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Cartridge No.1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Cartridge No.2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Bed Adhesion</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartridge No.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touching Buildplate</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Everywhere</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Support Pattern</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Infill Density (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Infill Pattern</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Crystal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Crystal (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Wipe Tower</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Enable Wipe Tower</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Outer Cartridge No.</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Inner Cartridge No.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartridge(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartridge(2)</translation>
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
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>The preset file for this cartridge's material could not be read. The cartridge keeps its previous profile.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Setting</source>
        <translation>Printer Setting</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Printer Model</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Number of Nozzles</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Printer Control</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Bed Heating Function</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Machine Center is (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Printing Size</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Maximum Width (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Maximum Depth (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Maximum Height (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>E-mail Transmission</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Recipients Address</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Check Count</translation>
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
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Whether the printer heats its build plate; set by the printer model.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Place the origin of the coordinates at the centre of the build plate.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>E-mail addresses, separated by ";", that receive pictures of the print, and how many checks are sent.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>The printer model's settings could not be loaded.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>With the origin at the centre, G-code made for this printer uses other coordinates. Change this only if your printer needs it.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>An e-mail address is not valid. Separate several addresses with ";".</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>The e-mail recipients were changed. They are used from the next slice on.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>Advance Mode</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Cartridge List</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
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
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profile Settings</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>The file of the profile "%1" could not be read. The cartridge now shows the default values.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>The profile file cannot be found or read:</translation>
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
    <message>
        <source>Saving G-code..</source>
        <translation>Saving G-code..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>Saving model..</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Axis X (deg)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Axis Y (deg)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Axis Z (deg)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Reset Orientation</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Scale Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Scale X(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Scale Y(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Scale Z(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Uniform Scale</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Max Size</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Reset Scale</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>The selected models are scaled differently. Select models of the same scale to scale them together.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Select a Cartridge</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>No loaded model.</translation>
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
        <source>SelectModelMsg_damaged</source>
        <translation>No printer model is installed here. These printer-model folders are damaged (with the file that cannot be read): %1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>No printer model is installed here: %1 holds no printer-model folder.</translation>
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
        <source>SelectModelMsg_damagedOne</source>
        <translation>No printer model is installed here. This printer-model folder is damaged (with the file that cannot be read): %1</translation>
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
    <message>
        <source>CheckVersionMsgB</source>
        <translation>The version service gave no version for this program. Try again later.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>A new version (%1) is available. Open the download page?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>You are using the latest version.</translation>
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
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>The layer height of the profile is 0. Set a layer height above 0 to edit supports.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>Height of each printed layer. Thinner layers give a finer surface but take longer to print. Shared by all cartridges.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Nozzle Temperature</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>Temperature of the nozzle while printing with this cartridge.</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>Temperature of the heated bed. Shared by all cartridges.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Infill Density (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>How much of the inside of the model is filled: 0 % leaves it hollow, 100 % fills it solid.</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>Material of the filament in this cartridge.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Diameter (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>Diameter of the filament. Change it only for a filament other than the maker&apos;s.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Flow Compensation (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Scales the amount of material extruded. 100 % extrudes the computed amount.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Wall Thickness (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>Thickness of the outer walls; it sets how many wall lines are printed.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Bottom/Top Thickness (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>Thickness of the solid layers at the bottom and the top of the model.</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>Height of the first layer. A thicker first layer sticks better to the bed. Shared by all cartridges.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Bottom Layer Line Width (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>Line width of the first layer relative to the normal line width. Shared by all cartridges.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Retraction Combing</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Keeps travel moves inside the model to avoid retractions and strings. Shared by all cartridges.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>No Skin</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Infill Pattern</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>Pattern of the infill lines inside the model.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Crystal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Crystal (2)</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Infill Overlap (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>How far the infill overlaps the walls, as a share of the line width.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Solid Infill Top</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Prints the top layers solid.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Solid Infill Bottom</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Prints the bottom layers solid.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Infill Before Wall</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Prints the infill of a layer before its walls.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Skin Outline</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Prints an outline around the solid top and bottom areas.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Skin Type</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>Pattern of the solid top and bottom layers.</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Quality / Infill</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Print Speed (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>Speed at which the nozzle moves while printing.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Travel Speed (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>Speed of moves without printing.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>First Layer Speed (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>Speed of the first layer. A slow first layer sticks better to the bed.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Infill Speed (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>Speed of the infill lines.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Top/Bottom Speed (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>Speed of the solid top and bottom layers.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Outer Wall Speed (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>Speed of the outermost wall. Slower gives a smoother surface.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Inner Wall Speed (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>Speed of the inner walls.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retraction</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Enable Retraction</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Pulls the filament back before travel moves so that it does not ooze.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>Speed at which the filament is pulled back.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Amount (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>Length of filament pulled back.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Minimal Travel (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>Shortest travel move that retracts.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Minimal Extrusion Before Retraction (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>Filament that must be extruded between two retractions.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Z Hop When Retracting (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>Lifts the nozzle by this height while it travels after a retraction.</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Regular Fan Speed (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>Fan speed for normal layers.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Maximum Fan Speed (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>Fan speed for layers printed in the minimal layer time.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Height at Regular Fan Speed (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>Height from which the fan runs at its regular speed.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Enable Cooling Fan (on/off)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Turns the cooling fan on while printing.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Minimal Layer Time (sec)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>Each layer takes at least this long so that it can cool.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Minimum Speed (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>The minimal layer time never slows printing below this speed.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Lowering Bed</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Lowers the bed while a layer waits to cool.</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Retraction / Cooling</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Retraction / Restart</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Retraction Amount (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>Filament pulled back when the printer changes to the other cartridge.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Retraction Speed (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>Speed of the retraction at a cartridge change.</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>Lowers the bed by this distance at a cartridge change. Shared by all cartridges.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Extra Restart Position (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>Extra filament pushed (or, below 0, held back) when the cartridge starts again.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Extra Restart Speed (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>Speed of the extra restart move.</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Standby Temperature / Preheat</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Enable Standby Temperature</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Lets the idle nozzle cool to its standby temperature.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Operating Standby Temperature</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>Temperature of the idle nozzle while the other cartridge prints.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Initial Standby Temperature</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>Temperature of the nozzle before it prints for the first time.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Enable Preheat</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Heats the idle nozzle up before its next use.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Preheat Threshold Time (sec)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>How long before its next use the idle nozzle starts heating.</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multi Nozzle</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Wipe Tower</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Enable Wipe Tower</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Prints a tower on which the nozzle is cleaned after each cartridge change.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Tower Position</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>Where on the bed the tower stands.</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Rear Left</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Rear Center</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Rear Right</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Middle Left</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Middle Right</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Front Left</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Front Center</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Front Right</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Tower Infill Density (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>Infill density of the tower.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Tower Raft Margin (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>Margin of the raft under the tower.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Tower Outer Cartridge No.</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>Cartridge that prints the outer part of the tower.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartridge(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartridge(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Tower Base Size (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>Side length of the tower&apos;s base.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Tower Outer Size (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>Side length of the tower&apos;s outer part.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Tower Inner Cartridge No.</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>Cartridge that prints the inner part of the tower; always the other one.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Tower Inner Size (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>Side length of the tower&apos;s inner part.</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Shape Error Correction</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Spiralize Outer Contour</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>Prints only the outer wall as one rising spiral (vase mode).</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Only Follow Mesh Surface</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Prints the surface of the mesh as a single wall, without infill.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Combination Mode A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Joins overlapping parts of the model into one.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Combination Mode B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Joins overlapping parts and keeps the holes inside them.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Close Open Face</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Closes gaps in the model&apos;s surface instead of leaving them open.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Extensive Stitching</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Tries harder to join open edges of the model. Slow.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Bed Temperature</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Layer Height (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Bottom Layer Thickness (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Lowering Bed (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>This filament diameter differs from the maker&apos;s filament. Use it only with a filament of that diameter.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>This nozzle temperature is outside the range recommended for the material.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>This value is higher than recommended; the first layer may not stick to the bed.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>Slicing refuses this value: it must be at most %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>Slicing refuses this value: it must be at least %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>Slicing refuses this value: it must be greater than %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>Slicing refuses this value: it must lie between %1 and %2, the range its profile gives.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>Slicing refuses this value: its profile holds no usable number here.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>Slicing refuses this value: its profile holds &quot;%1&quot; here, where a whole number goes.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>The wipe tower sizes do not fit: the base must be larger than the outer part, and the inner part smaller than the outer part, by five line widths on each side.</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>This profile is not in the list and cannot be chosen.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Where supports are printed under overhangs.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touching Buildplate</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Everywhere</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartridge No.</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Support Pattern</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>Pattern of the support lines.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Distance X/Y (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>Horizontal gap between the support and the model.</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Fill Amount (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>Density of the support.</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Distance Z (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>Vertical gap between the support and the model, for an easy removal.</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Overhang Angle (deg)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>Overhangs steeper than this angle get support.</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Support Interface</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Prints dense layers between the support and the model.</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Horizontal Expansion (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>Widens the support by this distance on every side.</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Interface Layers Count</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>Number of dense interface layers.</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Interface Pattern</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>Pattern of the interface layers.</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Bed Adhesion</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Bed Adhesion Type</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>What is printed around or under the model so that it sticks to the bed.</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Extra Margin (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>How far the raft reaches beyond the model.</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Base Thickness (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>Thickness of the raft&apos;s base layer.</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Line Spacing (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>Distance between the lines of the raft&apos;s base.</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Base Line Width (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>Width of the lines of the raft&apos;s base.</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Enable Temperature Control</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Controls the bed temperature while the raft is printed.</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Base Speed (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>Speed of the raft&apos;s base layer.</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Airgap (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>Gap between the raft and the model.</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Interface Thickness (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>Thickness of the raft&apos;s interface layer.</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>First Layer Airgap (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>Extra gap between the raft and the model&apos;s first layer, for an easy removal.</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Interface Line Width (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>Width of the lines of the raft&apos;s interface layer.</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Enable Incline</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Slopes the edge of the raft.</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Interface Speed (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>Speed of the raft&apos;s interface layer.</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Enable Outline Inset</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Insets the outline of the raft&apos;s top layers.</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Surface Layers Amount</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>Number of layers on top of the raft.</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Outline Inset Amount (0mm~1mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>Distance of the outline inset.</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Surface Thickness (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>Thickness of each surface layer of the raft.</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Surface Line Width (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>Width of the lines of the raft&apos;s surface layers.</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Surface Speed (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>Speed of the raft&apos;s surface layers.</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Brim Line Count</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>Number of lines of the brim around the model&apos;s first layer.</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Skirt Line Count</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>Number of skirt lines printed around the model.</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Skirt Minimal Length (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>The skirt gets more lines until it is at least this long.</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Skirt Line Gap (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>Distance between the skirt and the model.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>This air gap is larger than recommended for the material; the model may not stick to the raft.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Without a raft the model may not stick well to the bed.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Thin Region</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Area of Overhang Surface  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Amount of Support    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyze</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Optimized Print Direction Calculating..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>Calculating..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Calculating Thickness..</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Min Thickness</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control</source>
        <translation>Mouse Control</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Shortcut Key</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Key + Mouse Control</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Left double click</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + Right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + Left</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>Supoort Edit</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Zooms camera</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Zooms camera to fit the model</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Rotates camera</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Translates camera</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Constructs support on edit plane</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Removes support on edit plane</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Show mesh grid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Remove the selected model</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Merge the selected models</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Splits the merged model</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Moves support edit plane up</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Moves support edit plane down</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Moves layer slide bar up</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Moves layer slide bar down</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>Preparing the print job...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>The print job could not be prepared or the printer could not be reached. Please check the model and the printer's connection and try again.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>A cartridge does not hold enough filament for this job. Do you want to print anyway?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Sending the print job to the printer...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>Sending the print job failed. Please check the printer's connection and try again.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>The print job was cancelled.</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>Waiting for the printer to take more of the job. Press Cancel to stop the job.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>The printer has received the whole job and is still reading it. Waiting until it has read the end of the job. If you press Cancel, the printer may not read the end of the job.</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>The print job was cancelled while the printer was still reading it. The printer may not have read the end of the job.</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>The print job was sent, but the printer broke the connection off at the end of the job, so it may not have received all of it. Please look at the printer before you send the job again.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>The print job has been sent to the printer.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>The USB printer was not found. Please check that it is connected and switched on.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>The print job is larger than the printer's free memory.</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>The print job's G-code file cannot be read. Nothing was sent to the printer.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>This computer is not connected to a network.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>The printer is not ready to print. Please check the printer.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>The printer does not answer. Please check that it is switched on and connected to the network, then try again.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>The printer cannot take a job in its present state. Please check the printer.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>The printer needs bed levelling before it can print. Please level the bed on the printer.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>The printer needs nozzle calibration before it can print. Please calibrate the nozzles on the printer.</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>Do you want to start printing?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>This printer uses security print. Please enter the printer's password.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>The password is not correct. Please check it and try again.</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Edit Custom Profile</translation>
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
        <source>Save Profile</source>
        <translation>Save Profile</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>The profile could not be saved:</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>New Custom Profile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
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
        <source>Exported Profile</source>
        <translation>Exported Profile</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Select profile</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>A profile name cannot contain &lt; &gt; | \ / " * ? [ ] : or line breaks, nor be made of dots only.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>A profile name can have at most 30 characters.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>A description can have at most 300 characters.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Enter a name for the profile.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>A profile with this name already exists.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>The source profile file cannot be found.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>The profile file could not be created.</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>The custom profile list could not be opened.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>The custom profile list is damaged and was left unchanged.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>The custom profile list could not be saved.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Equal Distribution</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>The layer changes made so far will be replaced. Continue?</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Another row already uses this layer. Choose a different layer.</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>The layer height of the profile is 0. Set a layer height above 0 to change cartridges or pause by layer.</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>Generating </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>Sending..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>File sending...</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>Status Monitor</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>Error Monitor</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>Mode Setting</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>Convert to *.bin file</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>A conversion is already running.</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 completed the conversion.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>Select a g-code file to transform</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>G-code type(*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>it could not be started.</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>it did not finish in time.</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>it did not exit normally.</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>it ended with exit code %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 could not be started.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>No printer is chosen.</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>Select a bin file to send to Zefta</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>Binary File (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>Select a model file to open</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binary (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>printjob</name>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>Waiting for the printer to take more of the job. Press Ctrl-C to stop the job.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>The printer has received the whole job and is still reading it. Waiting until it has read the end of the job. If you press Ctrl-C, the printer may not read the end of the job.</translation>
    </message>
</context>
</TS>
