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
        <translation>The settings name a cartridge that this printer does not have. Choose one of the printer&apos;s cartridges for the models, the support and the adhesion, then slice again.</translation>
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
</TS>
