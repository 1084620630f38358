<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandPlanner</name>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Left out: %1, as %2 holds %n sound track.</numerusform>
            <numerusform>Left out: %1, as %2 holds %n sound tracks.</numerusform>
        </translation>
    </message>
</context>
</TS>
