/* Preloaded into every test under the sanitizers: dlclose does nothing, so that
 * libVLC's plugins and Qt's plugins stay mapped until the process ends. Memory
 * that an unloaded plugin's globals still pointed to would otherwise be reported
 * as leaked from "<unknown module>", and no suppression could name it. */
int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
