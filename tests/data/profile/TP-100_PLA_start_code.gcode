

M140 S60		;Heat up the bed without waiting
M104 T0 S205		;Heat up the 0th nozzle without waiting

G21		;metric values
G90		;absolute positioning
M82		;absolute extrusion
M107		;fan off
G28		;home all axes
G92 E0		;zero the extruded length
M190 S60		;Heat up the bed
M109 T0 S205		;Heat up 0th nozzle nozzle

G28	;Home
G0 F9000 Z3.00
