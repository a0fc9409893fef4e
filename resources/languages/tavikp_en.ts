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
</TS>
