@echo off
> "%~dp0JWC_TEMP.TXT" echo hq
